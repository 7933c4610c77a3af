#include "render/ray_splash.h"

#include "render/falloff.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace velmora {

RaySplash::RaySplash(std::uint64_t seed, double latitude, double longitude, double radius,
                     const SplashShape& shape, std::span<const MappedRay> rays)
    : m_frame(fromLatLon(latitude, longitude)), m_radius(radius), m_shape(shape),
      m_reach(radius * std::max(shape.reach, 4 * shape.nimbusReach)),
      m_rays(rays.begin(), rays.end()), m_noise(seed)
{
    assert(shape.reach > 1 && shape.nimbusReach > 0);
    for (const MappedRay& ray : rays)
        m_reach = std::max(m_reach, radians(ray.length));
}

double RaySplash::brightness(const Vec3& p, double footprint) const
{
    const double cosine = p.dot(m_frame.centre());
    if (cosine <= 0)
        return 0;
    const double distance = std::acos(std::min(cosine, 1.0));
    if (distance > m_reach)
        return 0;
    const double r = distance / m_radius;
    const double bearing = std::atan2(p.dot(m_frame.east()), p.dot(m_frame.north()));
    // The bowl and its rim: a bright spot, never narrower than a pixel.
    const double bowl = bell(r, std::max(1.1, 0.7 * footprint / m_radius));
    const double lumpScale = 1 / (1.5 * m_radius);
    const double lumps = m_noise.fbm(p * lumpScale, octavesFor(lumpScale, footprint, 3));
    const double nimbus = m_shape.nimbus * (0.85 + 0.3 * lumps) *
                          std::exp(-std::max(r - 1, 0.0) / m_shape.nimbusReach);
    return clamp01(std::max(bowl, nimbus) + splash(p, r, bearing, footprint) +
                   longRays(distance, bearing, footprint));
}

// The streaks are noise laid out round the crater, fine across the bearing and coarse along the
// distance's logarithm, so each runs out radially, widens as it goes and breaks off; splotches of
// noise on the ground itself break them up further, and farther out less of them is left.
double RaySplash::splash(const Vec3& p, double r, double bearing, double footprint) const
{
    if (r >= m_shape.reach)
        return 0;
    const double out = (std::max(r, 1.0) - 1) / (m_shape.reach - 1);
    const double logR = std::log(std::max(r, 1.0));
    // The streaks bend a little as they run out, like feathers rather than spokes.
    const double course =
        bearing + 0.12 * m_noise(Vec3{2 * std::sin(bearing), 2 * std::cos(bearing), logR + 9});
    const double around = m_shape.streaks / (2 * pi);
    const double pixelAcross = footprint * around / std::max(std::sin(r * m_radius), footprint);
    const Vec3 q{around * std::sin(course), around * std::cos(course), 1.6 * logR};
    const double streak = m_noise.fbm(q, octavesFor(1, pixelAcross, 3));

    const double splotchScale = 1 / (2 * m_radius);
    const double splotches =
        m_noise.fbm(p * splotchScale + Vec3{5, 1, 3}, octavesFor(splotchScale, footprint, 4));
    // Close in the streaks merge into a splotchy nimbus; farther out they part.
    const double parting = 0.3 + 0.6 * smoothstep(0.02, 0.3, out);
    const double pattern = clamp01(0.45 + parting * streak + 0.6 * splotches - 0.6 * out);
    const double texture = 1 + m_shape.streakiness * (pattern - 1);
    const double envelope = std::pow(1 - out, 1.3) / (1 + 0.1 * r) * smoothstep(1, 2.5, r);
    return m_shape.strength * envelope * texture;
}

// Each long ray is a soft band of streaks: it wanders a little off its bearing, its filaments
// run along it, and it fades and breaks up along its course.
double RaySplash::longRays(double distance, double bearing, double footprint) const
{
    double brightest = 0;
    for (std::size_t i = 0; i < m_rays.size(); ++i) {
        const double length = radians(m_rays[i].length);
        if (distance > length)
            continue;
        const double along = distance / length;
        const double lane = static_cast<double>(i) * 1.37;
        const double startWidth = radians(m_rays[i].width);
        const double wander = 0.4 * startWidth * m_noise(Vec3{along * 2.5, lane, 0.5});
        const double off =
            std::remainder(bearing - radians(m_rays[i].bearing), 2 * pi) * std::sin(distance) -
            wander;
        const double width = startWidth * (1 + 2.5 * along);
        const double drawn = std::max(width, footprint);
        if (std::abs(off) > 3 * drawn)
            continue;
        const double filaments =
            clamp01(0.7 + 0.6 * m_noise.fbm(Vec3{off / drawn * 1.5, along * 10, lane + 7},
                                            octavesFor(1.5, footprint / drawn, 2)));
        const double breaks = clamp01(0.7 + 1.0 * m_noise(Vec3{along * 8, lane, 3.5}));
        const double fade = (1 - 0.5 * along) * smoothstep(1, 0.8, along) *
                            smoothstep(2 * m_radius, 6 * m_radius, distance);
        brightest =
            std::max(brightest, bell(off, drawn) * width / drawn * fade * filaments * breaks);
    }
    return m_shape.rays * brightest;
}

} // namespace velmora
