#pragma once

#include "render/noise.h"
#include "render/tangent_frame.h"
#include "render/vec3.h"

#include <cstdint>
#include <vector>

namespace velmora {

// How the rays of a young crater spread: how many there are, how far the longest reaches and how
// wide the widest starts out (radians of the sphere), and how bright a ray is against the rim.
struct RaySpread {
    int count = 0;
    double length = 0;
    double width = 0;
    double strength = 1;
};

// A young crater, bright with the fresh ground it threw out: its rim and thin rays running out
// from it, each of its own length, widening and fading outwards and broken up along the way.
class RayedCrater final {
public:
    // Place in degrees; radius in radians of the sphere; the rays scattered at random.
    RayedCrater(std::uint64_t seed, double latitude, double longitude, double radius,
                const RaySpread& rays);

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
    std::vector<Ray> m_rays;
    Noise m_noise;
};

} // namespace velmora
