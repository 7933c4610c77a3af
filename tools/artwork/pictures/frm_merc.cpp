#include "bodies/mercury_views.h"
#include "pictures/pictures.h"
#include "render/canvas.h"
#include "render/downsample.h"
#include "render/mosaic.h"
#include "render/polar_relief.h"
#include "render/random.h"

#include <cmath>

namespace velmora {
namespace {

// The south polar region that Mariner 10 saw on its second flyby, mapped out to 25 degrees from
// the pole over the half of it that was lit: the pole at the middle of the straight lower edge,
// the basin Bach at the top and Chao Meng-Fu beside the pole.
constexpr SouthPolarMap map{311, 346, 300.0 / 25, -103};
constexpr double mapRadius = 300;
constexpr int fineness = 2; // samples per pixel along each axis

bool onMap(double x, double y, const SouthPolarMap& on, double radius)
{
    const double dx = x - on.poleX;
    const double dy = on.poleY - y;
    return dy >= 0 && dx * dx + dy * dy < radius * radius;
}

} // namespace

QImage renderFrmMerc(QSize size)
{
    static constexpr SouthPolarMap fine{map.poleX * fineness, map.poleY * fineness,
                                        map.pixelsPerDegree * fineness, map.upLongitude};
    Canvas large(size.width() * fineness, size.height() * fineness, {1, 1, 1});
    const PolarLight light{.sun = marinerSunDirection(),
                           .exaggeration = 2.5,
                           .lowestSun = 10,
                           .sunRadius = 5,
                           .fill = 0.18};
    drawPolarRelief(large, fine, *bachRegionSurface({1.8, 1.8, 1.8}), light, [](int x, int y) {
        return onMap(x + 0.5, y + 0.5, fine, mapRadius * fineness);
    });
    Canvas canvas = downsampled(large, fineness);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            Random grain(hashMix(0x3e0d, x, y)); // the vidicon's
            canvas.over(x, y, canvas.at(x, y) * (1 + 0.06 * (grain.uniform() - 0.5)), 1);
        }
    }

    const MosaicTiling tiling{
        .left = map.poleX - mapRadius,
        .top = map.poleY - mapRadius,
        .width = 2 * mapRadius,
        .height = mapRadius,
        .frameWidth = 96,
        .frameHeight = 78,
        .overlap = 0.12,
        .angle = -6,
        .scatter = 0.06,
        .gainSpread = 0.1,
        .largestShift = 1,
        .seed = 0x3e0c,
    };
    applyMosaic(canvas, tileFrames(tiling), {1, 1, 1},
                [](int x, int y) { return !onMap(x + 0.5, y + 0.5, map, mapRadius); });
    return canvas.toImage();
}

} // namespace velmora
