#include "bodies/valles_marineris.h"
#include "bodies/valles_marineris_map.h"
#include "pictures/pictures.h"
#include "render/blur.h"
#include "render/canvas.h"
#include "render/downsample.h"
#include "render/height_field.h"
#include "render/mosaic.h"
#include "render/relief_shading.h"

#include <cmath>
#include <vector>

namespace velmora {
namespace {

// The stretch of Mars shown, from Noctis Labyrinthus in the west to the chaos beyond Capri and
// Eos Chasmata in the east, north up; longitudes east, so negative to the west.
constexpr double westLongitude = -101;
constexpr double eastLongitude = -35;
constexpr double northLatitude = 8.5;
constexpr int fineness = 2;        // samples per picture pixel along each axis
constexpr double cameraBlur = 0.8; // the optics' softening, in samples
// Heights are exaggerated against distances to show the relief, the more so for the slopes'
// shading than for the shadows, which would otherwise fill the troughs.
constexpr double slopeExaggeration = 3;
constexpr double shadowExaggeration = 2.2;
constexpr double sunAzimuth = 330; // the Sun in the north-north-west
constexpr double sunElevation = 20;
constexpr double sunRadius = 2;   // degrees, widened for the softness of the orbiter's frames
constexpr double skyLight = 0.12; // the dusty sky's light in the shadows
constexpr double toneKnee = 3;    // how far toneDown lets bright slopes rise
// The haze's share in the light from the plateau, about `plateauKm` high, and more from the
// deep floors, which lie under more of the dusty air.
constexpr double plateauHaze = 0.08;
constexpr double plateauKm = 4;
constexpr double scaleHeightKm = 11;

} // namespace

QImage renderMarsCanyons(QSize size)
{
    const int w = size.width() * fineness;
    const int h = size.height() * fineness;
    const double degreesPerSample = (eastLongitude - westLongitude) / w;
    const double southLatitude = northLatitude - h * degreesPerSample;
    const double kmPerSample = marsKmPerDegree * degreesPerSample;
    const auto latitudeAt = [&](int y) { return northLatitude - (y + 0.5) * degreesPerSample; };
    const auto longitudeAt = [&](int x) { return westLongitude + (x + 0.5) * degreesPerSample; };

    const VallesMarineris terrain(southLatitude, westLongitude, northLatitude, eastLongitude);
    HeightField slopes(w, h);
    HeightField shadowing(w, h);
    std::vector<Rgb> colours(static_cast<std::size_t>(w) * h);
    std::vector<double> haze(colours.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const VallesMarineris::Ground g = terrain.at(latitudeAt(y), longitudeAt(x));
            const std::size_t k = static_cast<std::size_t>(y) * w + x;
            slopes.at(x, y) = g.heightKm / kmPerSample * slopeExaggeration;
            shadowing.at(x, y) = g.heightKm / kmPerSample * shadowExaggeration;
            colours[k] = terrain.colour(latitudeAt(y), longitudeAt(x), g);
            haze[k] = plateauHaze * std::exp(-(g.heightKm - plateauKm) / scaleHeightKm);
        }
    }

    const Vec3 sun = sunDirection(sunAzimuth, sunElevation);
    const std::vector<double> share = shadowing.sunShare(sun, sunRadius);
    const Rgb hazeLight = srgb(0xc0a48c) * 0.55;
    Canvas fine(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t k = static_cast<std::size_t>(y) * w + x;
            const double lit = reliefBrightness(slopes.normal(x, y), sun, share[k], skyLight);
            fine.add(x, y, mix(colours[k] * toneDown(lit, toneKnee), hazeLight, haze[k]));
        }
    }
    // The camera's optics soften the finest detail a little.
    Canvas canvas = downsampled(gaussianBlur(fine, cameraBlur), fineness);

    const MosaicTiling tiling{
        .width = static_cast<double>(size.width()),
        .height = static_cast<double>(size.height()),
        .frameWidth = 128,
        .frameHeight = 96,
        .overlap = 0.1,
        .angle = 4,
        .scatter = 0.05,
        .gainSpread = 0.06,
        .seed = 0x7a11e8,
    };
    applyMosaic(canvas, tileFrames(tiling), srgb(0x9a7050));
    return canvas.toImage();
}

} // namespace velmora
