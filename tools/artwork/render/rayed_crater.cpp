#include "render/rayed_crater.h"

#include "render/falloff.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {

RayedCrater::RayedCrater(std::uint64_t seed, double latitude, double longitude, double radius,
                         const RaySpread& rays)
    : m_frame(fromLatLon(latitude, longitude)), m_radius(radius), m_rayLength(rays.length),
      m_strength(rays.strength), m_noise(seed)
{
    Random random(seed);
    const double start = random.uniform(0, 2 * pi);
    for (int i = 0; i < rays.count; ++i) {
        const double bearing = start + 2 * pi * (i + random.uniform(-0.35, 0.35)) / rays.count;
        m_rays.push_back({bearing, rays.length * random.uniform(0.35, 1.0),
                          rays.width * random.uniform(0.45, 1.0)});
    }
}

double RayedCrater::brightness(const Vec3& p, double footprint) const
{
    const double cosine = p.dot(m_frame.centre());
    if (cosine <= 0)
        return 0;
    const double distance = std::acos(std::min(cosine, 1.0));
    const double r = distance / m_radius;
    const double rim = 0.9 * bell(r, 1.2);
    if (distance > m_rayLength)
        return clamp01(rim);

    const double bearing = std::atan2(p.dot(m_frame.east()), p.dot(m_frame.north()));
    double rays = 0;
    for (const Ray& ray : m_rays) {
        if (distance > ray.length)
            continue;
        const double off = std::remainder(bearing - ray.bearing, 2 * pi) * std::sin(distance);
        const double width = ray.width * (1 + 4 * distance / ray.length);
        const double drawn = std::max(width, footprint);
        rays =
            std::max(rays, bell(off, drawn) * width / drawn * std::sqrt(1 - distance / ray.length));
    }
    if (rays < 1e-3)
        return clamp01(rim);
    // Breaks in the rays, broad and fine, faded out below the pixel.
    const double breakup =
        clamp01(0.75 + 1.2 * m_noise.fbm(p * 7, octavesFor(7, footprint, 5)) +
                0.6 * m_noise.fbm(p * 40 + Vec3{3, 8, 1}, octavesFor(40, footprint, 3)));
    return clamp01(rim + m_strength * rays * breakup * smoothstep(1, 2, r));
}

} // namespace velmora
