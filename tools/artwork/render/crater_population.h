#pragma once

#include "render/noise.h"
#include "render/vec3.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmora {

// One crater of a population: where it is, how large, and when it formed.
struct Crater {
    double latitude = 0;  // degrees
    double longitude = 0; // degrees east
    double diameterKm = 0;
    double age = 0; // from 0, the oldest, to 1, the youngest
    // A secondary, thrown out by a larger impact: shallower, and drawn out by `stretch` along
    // `heading`, degrees clockwise from north.
    bool secondary = false;
    double stretch = 1;
    double heading = 0;
};

// How craters of a rocky body take their shape from their size: bowls up to
// `simpleToComplexKm`, then shallower craters with flat floors and central peaks, and from
// `complexToRingKm` basins with a ring of peaks halfway in.
struct CraterScaling {
    double bodyRadiusKm = 0;
    double simpleToComplexKm = 10;
    double complexToRingKm = 130;
};

// Craters laid down one after another, each cutting into the ground that the older ones left:
// a new crater wipes out what its bowl covers and buries what its rim and ejecta cover under a
// little, so younger craters stand crisp on the broken rims and floors of older, worn ones.
class CraterPopulation final {
public:
    CraterPopulation(std::vector<Crater> craters, const CraterScaling& scaling, std::uint64_t seed);

    // Height in body radii; craters narrower than a pixel (`footprint`) are left out. Plains that
    // formed at `plainsAge` bury the relief of older craters by the share `buried` (0 to 1).
    double height(const Vec3& p, double footprint, double plainsAge = 0, double buried = 0) const;

    // How the youngest craters brighten the ground with their fresh ejecta, from 0 to 1.
    double freshness(const Vec3& p) const;

private:
    enum class Form { Bowl, PeakedFloor, PeakRing };

    struct Shape {
        Vec3 centre;
        Vec3 east;
        Vec3 north;
        double radius; // radians
        double age;
        Form form;
        double depth; // body radii, as for every height below
        double rim;
        double peak;       // central peak or peak ring
        double floorShare; // of the radius, flat before the walls rise
        double freshness;  // 1 as it formed, less as it wore down
        double stretch;
        double headingEast; // the stretched axis, as east and north parts
        double headingNorth;
    };

    Shape shape(const Crater& crater, const CraterScaling& scaling) const;
    double distance(const Shape& shape, const Vec3& p) const; // in radii
    double profile(const Shape& shape, double x, const Vec3& p) const;
    const std::vector<std::uint32_t>* cellAt(const Vec3& p) const;

    std::vector<Shape> m_shapes; // oldest first
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_cells;
    Noise m_noise;
};

} // namespace velmora
