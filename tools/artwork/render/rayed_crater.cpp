#include "render/rayed_crater.h"

#include "render/falloff.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {

RayedCrater::RayedCrater(std::uint64_t seed, double latitude, double longitude, double radius,
                         const RaySpread& rays, std::span<const MappedRay> mapped)
    : m_frame(fromLatLon(latitude, longitude)), m_radius(radius), m_rayLength(rays.length),
      m_strength(rays.strength), m_nimbus(rays.nimbus), m_emergence(rays.emergence),
      m_feathering(rays.feathering), m_noise(seed)
{
    Random random(seed);
    const double start = random.uniform(0, 2 * pi);
    for (int i = 0; i < rays.count; ++i) {
        const double bearing = start + 2 * pi * (i + random.uniform(-0.35, 0.35)) / rays.count;
        m_rays.push_back({bearing, rays.length * random.uniform(0.35, 1.0),
                          rays.width * random.uniform(0.45, 1.0)});
    }
    for (const MappedRay& ray : mapped) {
        m_rays.push_back({radians(ray.bearing), radians(ray.length), radians(ray.width)});
        m_rayLength = std::max(m_rayLength, radians(ray.length));
    }
}

double RayedCrater::brightness(const Vec3& p, double footprint) const
{
    const double cosine = p.dot(m_frame.centre());
    if (cosine <= 0)
        return 0;
    const double distance = std::acos(std::min(cosine, 1.0));
    const double r = distance / m_radius;
    const double rim = 0.9 * bell(r, 1.2) + m_nimbus * bell(r, 3);
    if (distance > m_rayLength)
        return clamp01(rim);

    const double bearing = std::atan2(p.dot(m_frame.east()), p.dot(m_frame.north()));
    double rays = 0;
    for (std::size_t i = 0; i < m_rays.size(); ++i) {
        const Ray& ray = m_rays[i];
        if (distance > ray.length)
            continue;
        double course = ray.bearing;
        double segment = 1;
        if (m_feathering > 0) {
            // Each ray bends to and fro and breaks into streaks of its own along its course.
            const Vec3 along{distance / ray.length * 4, static_cast<double>(i) * 1.37, 0.5};
            course += 0.06 * m_feathering * m_noise(along);
            segment = clamp01(1 + 1.5 * m_feathering * m_noise(along * 2.3 + Vec3{0, 0, 4}));
        }
        const double off = std::remainder(bearing - course, 2 * pi) * std::sin(distance);
        const double width = ray.width * (1 + 4 * distance / ray.length);
        const double drawn = std::max(width, footprint);
        rays = std::max(rays, segment * bell(off, drawn) * width / drawn *
                                  std::sqrt(1 - distance / ray.length));
    }
    if (rays < 1e-3)
        return clamp01(rim);
    // Breaks in the rays, broad and fine, faded out below the pixel.
    const double breakup =
        clamp01(0.75 + 1.2 * m_noise.fbm(p * 7, octavesFor(7, footprint, 5)) +
                0.6 * m_noise.fbm(p * 40 + Vec3{3, 8, 1}, octavesFor(40, footprint, 3)));
    return clamp01(rim + m_strength * rays * breakup * smoothstep(1, m_emergence, r));
}

} // namespace velmora
