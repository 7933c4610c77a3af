#include "bodies/sun_views.h"
#include "render/body_pose.h"
#include "render/body_renderer.h"
#include "render/canvas.h"
#include "render/coronal_loop.h"
#include "render/noise.h"
#include "render/random.h"
#include "render/soft_dot.h"

#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr int brightPoints = 70;
constexpr double quietCorona = 0.09;
constexpr double farthestLink = 0.8; // body radii: regions closer than this are joined by loops

// A point at `along` and `across` degrees from a region's middle, the arcade's axis tilted by
// `tilt` degrees from the east-west line.
Vec3 regionPoint(const XrayActiveRegion& region, double tilt, double along, double across)
{
    const double c = std::cos(radians(tilt));
    const double s = std::sin(radians(tilt));
    const double latitude = region.latitude + along * s + across * c;
    return fromLatLon(latitude,
                      region.longitude + (along * c - across * s) / std::cos(radians(latitude)));
}

class XraySurface final : public Surface {
public:
    XraySurface(std::span<const XrayActiveRegion> regions, std::uint64_t seed)
        : m_regions(regions.begin(), regions.end()), m_noise(seed)
    {}

    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double haze = m_noise.fbm(p * 3, octavesFor(3, footprint, 4));
        const double holes = smoothstep(50, 75, std::abs(latitudeOf(p)) + 14 * haze);
        double v = quietCorona * (1 + 0.45 * haze) * (1 - 0.85 * holes);
        for (const XrayActiveRegion& region : m_regions) {
            const Vec3 middle = fromLatLon(region.latitude, region.longitude);
            const double d = (p - middle).length() / radians(region.size);
            const double knots = 0.7 + 0.6 * m_noise(p * 25 + Vec3{1, 2, 3});
            v += region.brightness *
                 (0.05 * std::exp(-d * d * 0.08) +
                  (0.15 * std::exp(-d * d * 0.5) + 0.3 * std::exp(-d * d * 3)) * knots);
        }
        return {v, v, v};
    }

private:
    std::vector<XrayActiveRegion> m_regions;
    Noise m_noise;
};

// The quiet corona off the limb, falling off outwards; it carries on the brightness of the
// disc's edge, so the limb shows no line.
void addLimbGlow(Canvas& canvas, const BodyPose& disc, double brightness, double scale)
{
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double d = std::hypot(x + 0.5 - disc.centreX, y + 0.5 - disc.centreY);
            const double outside = clamp01(d - disc.radius + 0.5);
            const double light =
                brightness * outside * std::exp(-std::max(d - disc.radius, 0.0) / scale);
            canvas.add(x, y, {light, light, light});
        }
    }
}

} // namespace

void drawSunInXRays(Canvas& canvas, const BodyPose& disc, std::span<const XrayActiveRegion> regions,
                    std::uint64_t seed)
{
    BodyModel model;
    model.surface = std::make_shared<XraySurface>(regions, seed);
    model.luminous = true;
    model.limbDarkening = {-0.35, -0.35, -0.35}; // thin hot gas: brighter towards the limb
    drawBody(canvas, disc, model);
    addLimbGlow(canvas, disc, quietCorona * 1.3, 0.06 * disc.radius);

    Random random(seed ^ 0xb417);
    const SphereFrame frame(disc);
    for (int i = 0; i < brightPoints; ++i) {
        const double longitude = random.uniform(-180, 180);
        const double latitude = random.uniform(-60, 60);
        const Vec3 at = frame.toView(fromLatLon(latitude, longitude));
        const double light = random.uniform(0.15, 0.5);
        if (at.z > 0.15)
            addSoftDot(canvas, disc.centreX + at.x * disc.radius, disc.centreY - at.y * disc.radius,
                       random.uniform(0.7, 1.3), {light, light, light});
    }
    // Long, faint loops join neighbouring regions, some across the equator.
    for (std::size_t a = 0; a < regions.size(); ++a) {
        for (std::size_t b = a + 1; b < regions.size(); ++b) {
            CoronalLoop loop;
            loop.footA = fromLatLon(regions[a].latitude, regions[a].longitude);
            loop.footB = fromLatLon(regions[b].latitude, regions[b].longitude);
            const double apart = (loop.footB - loop.footA).length();
            if (apart > farthestLink)
                continue;
            loop.height = apart * random.uniform(0.3, 0.45);
            loop.brightness = 0.015 * (regions[a].brightness + regions[b].brightness);
            loop.sigma = 3;
            drawCoronalLoop(canvas, disc, loop);
        }
    }
    for (const XrayActiveRegion& region : regions) {
        const double axis = random.uniform(-25, 25);
        for (int i = 0; i < region.loops; ++i) {
            const double tilt = axis + random.uniform(-20, 20);
            // Most loops are small and bright over the core; a few reach far out, faint.
            const double reach = 1 + 2.5 * std::pow(random.uniform(), 6);
            const double along = random.uniform(-0.8, 0.8) * region.size;
            const double across = random.uniform(0.25, 0.9) * region.size * reach;
            const double shear = random.uniform(-0.4, 0.4) * region.size;
            CoronalLoop loop;
            loop.footA = regionPoint(region, tilt, along + shear, across);
            loop.footB = regionPoint(region, tilt, along - shear, -across);
            loop.height = (loop.footB - loop.footA).length() * random.uniform(0.3, 0.7);
            loop.brightness = region.brightness * random.uniform(0.05, 0.16) / (reach * reach);
            loop.sigma = random.uniform(0.8, 1.5) * reach;
            drawCoronalLoop(canvas, disc, loop);
        }
    }
}

} // namespace velmora
