#pragma once

#include "render/noise.h"
#include "render/tangent_frame.h"
#include "render/vec3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// How the rays of a young crater spread: how many there are, how far the longest reaches and how
// wide the widest starts out (radians of the sphere), how bright a ray is against the rim, how
// bright the nimbus of ejecta out to three crater radii, how many crater radii out the rays come
// to their full strength (a large crater's rays rise out of its nimbus), and how much each ray
// bends and breaks into streaks along its course (0: straight and whole).
struct RaySpread {
    int count = 0;
    double length = 0;
    double width = 0;
    double strength = 1;
    double nimbus = 0;
    double emergence = 2;
    double feathering = 0;
};

// One ray of a young crater as a map shows it: its bearing from north through east, how far it
// reaches and how wide it starts out, in degrees of arc.
struct MappedRay {
    double bearing = 0;
    double length = 0;
    double width = 0;
};

// A young crater, bright with the fresh ground it threw out: its rim, a nimbus of ejecta close
// around it and thin rays running out from it, each of its own length, widening and fading
// outwards and broken up along the way.
class RayedCrater final {
public:
    // Place in degrees; radius in radians of the sphere. Besides the spread's rays, scattered
    // at random, the crater casts the `mapped` rays where they lie.
    RayedCrater(std::uint64_t seed, double latitude, double longitude, double radius,
                const RaySpread& rays, std::span<const MappedRay> mapped = {});

    // How much the crater brightens `p`, from 0 to 1. A ray narrower than a pixel (`footprint`)
    // is drawn a pixel wide and fainter, so it does not break into dots.
    double brightness(const Vec3& p, double footprint) const;

private:
    struct Ray {
        double bearing; // radians from north through east
        double length;  // radians of arc
        double width;   // radians, at the crater
    };

    TangentFrame m_frame;
    double m_radius;
    double m_rayLength;
    double m_strength;
    double m_nimbus;
    double m_emergence;
    double m_feathering;
    std::vector<Ray> m_rays;
    Noise m_noise;
};

} // namespace velmora
