#include "render/polar_relief.h"

#include "render/canvas.h"
#include "render/height_field.h"
#include "render/relief_shading.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr double toneKnee = 3; // how far toneDown lets bright slopes rise

} // namespace

Vec3 SouthPolarMap::toSphere(double x, double y) const
{
    const double dx = x - poleX;
    const double dy = poleY - y;
    const double fromPole = std::hypot(dx, dy) / pixelsPerDegree;
    const double azimuth = std::atan2(dx, dy) * 180 / pi; // clockwise from up
    return fromLatLon(-90 + fromPole, upLongitude + azimuth);
}

void drawPolarRelief(Canvas& canvas, const SouthPolarMap& map, const Surface& surface,
                     const PolarLight& light, const std::function<bool(int x, int y)>& inside)
{
    const int width = canvas.width();
    const int height = canvas.height();
    const double radiiPerPixel = radians(1 / map.pixelsPerDegree);
    const double lowest = std::sin(radians(light.lowestSun));
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * width + x; };

    HeightField field(width, height);
    std::vector<bool> sampled(static_cast<std::size_t>(width) * height);
    std::vector<Rgb> albedo(sampled.size());
    std::vector<Vec3> sun(sampled.size()); // towards the Sun in picture axes: x right, y down
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Sample a pixel beyond the drawn area too, so slopes at its edge are whole.
            const bool near = inside(x, y) || (x > 0 && inside(x - 1, y)) ||
                              (x + 1 < width && inside(x + 1, y)) || (y > 0 && inside(x, y - 1)) ||
                              (y + 1 < height && inside(x, y + 1));
            if (!near)
                continue;
            const std::size_t i = index(x, y);
            sampled[i] = true;
            const Vec3 p = map.toSphere(x + 0.5, y + 0.5);
            // Relief finer than two pixels would only speckle ground lit from low down.
            field.at(x, y) =
                light.exaggeration * surface.height(p, 2 * radiiPerPixel) / radiiPerPixel;
            albedo[i] = surface.albedo(p, radiiPerPixel);
            if (!inside(x, y))
                continue;
            const Vec3 east = (map.toSphere(x + 1.5, y + 0.5) - p).normalised();
            const Vec3 south = (map.toSphere(x + 0.5, y + 1.5) - p).normalised();
            Vec3 s{light.sun.dot(east), light.sun.dot(south), light.sun.dot(p)};
            if (s.z < lowest) {
                const double flat = std::hypot(s.x, s.y);
                const double keep = std::sqrt(1 - lowest * lowest) / std::max(flat, 1e-9);
                s = {s.x * keep, s.y * keep, lowest};
            }
            sun[i] = s.normalised();
        }
    }
    // Ground beyond the map casts no shadow on it.
    double deepest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            deepest = sampled[index(x, y)] ? std::min(deepest, field.at(x, y)) : deepest;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!sampled[index(x, y)])
                field.at(x, y) = deepest - 1000;
        }
    }

    const std::vector<double> share = field.sunShare(sun, light.sunRadius);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside(x, y))
                continue;
            const std::size_t i = index(x, y);
            const double lit = reliefBrightness(field.normal(x, y), sun[i], share[i], light.fill);
            canvas.over(x, y, albedo[i] * toneDown(lit, toneKnee), 1);
        }
    }
}

} // namespace velmora
