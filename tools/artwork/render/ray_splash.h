#pragma once

#include "render/noise.h"
#include "render/tangent_frame.h"
#include "render/vec3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

// How the bright ground thrown out by a young crater lies round it, as the full Moon shows it:
// a nimbus of ejecta close round the rim, and beyond it a splash of feathery streaks that thin
// out with distance until only the strongest reach the end. Distances in crater radii.
struct SplashShape {
    double nimbus = 1;      // brightness of the ejecta at the rim, against the crater's own
    double nimbusReach = 2; // how far past the rim the nimbus falls to 1/e
    double reach = 8;       // how far out the farthest streak runs: past the rim, so above 1
    double strength = 1;    // brightness of the streaks where they start
    double streaks = 40;    // about how many run out round the crater
    double streakiness = 1; // 0: a soft round halo; 1: streaks with dark ground between
    double rays = 1;        // brightness of the long rays where they start
};

// One long ray of a young crater as a map shows it: its bearing from north through east, how far
// it reaches and how wide it starts out, in degrees of arc.
struct MappedRay {
    double bearing = 0;
    double length = 0;
    double width = 0;
};

// A young crater as a bright splash on the ground: its bright bowl, its nimbus and streaks, and
// any long rays that a map gives it, each soft-edged, widening and breaking up along its course.
class RaySplash final {
public:
    // Place in degrees; radius in radians of the sphere.
    RaySplash(std::uint64_t seed, double latitude, double longitude, double radius,
              const SplashShape& shape, std::span<const MappedRay> rays = {});

    // How much the crater brightens `p`, from 0 to about 1. Streaks finer than a pixel
    // (`footprint`) are left out, and a ray narrower than one is drawn a pixel wide and fainter.
    double brightness(const Vec3& p, double footprint) const;

private:
    double splash(const Vec3& p, double r, double bearing, double footprint) const;
    double longRays(double distance, double bearing, double footprint) const;

    TangentFrame m_frame;
    double m_radius;
    SplashShape m_shape;
    double m_reach; // radians: the farthest that anything of the crater shows
    std::vector<MappedRay> m_rays;
    Noise m_noise;
};

} // namespace velmora
