#include "bodies/valles_marineris.h"
#include "pictures/pictures.h"
#include "render/canvas.h"
#include "render/height_field.h"
#include "render/mosaic.h"
#include "render/relief_shading.h"

#include <vector>

namespace velmora {
namespace {

// The stretch of Mars shown, from Noctis Labyrinthus in the west to the chaos beyond Capri and
// Eos Chasmata in the east, north up; longitudes east, so negative to the west.
constexpr double westLongitude = -101;
constexpr double eastLongitude = -35;
constexpr double northLatitude = 8.5;
constexpr int fineness = 2;        // samples per picture pixel along each axis
constexpr double exaggeration = 3; // of heights against distances, to show the relief
constexpr double sunAzimuth = 340; // the Sun in the north-north-west
constexpr double sunElevation = 18;
constexpr double sunRadius = 2;   // degrees, widened for the softness of the orbiter's frames
constexpr double skyLight = 0.22; // the dusty sky's light in the shadows
constexpr double toneKnee = 2;    // how far toneDown lets bright slopes rise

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
    HeightField field(w, h);
    std::vector<Rgb> colours(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const VallesMarineris::Ground g = terrain.at(latitudeAt(y), longitudeAt(x));
            field.at(x, y) = g.heightKm / kmPerSample * exaggeration;
            colours[static_cast<std::size_t>(y) * w + x] =
                terrain.colour(latitudeAt(y), longitudeAt(x), g);
        }
    }

    const Vec3 sun = sunDirection(sunAzimuth, sunElevation);
    const std::vector<double> share = field.sunShare(sun, sunRadius);
    const Rgb haze = srgb(0xa4a4ae);
    Canvas canvas(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            Rgb sum;
            for (int j = 0; j < fineness; ++j) {
                for (int i = 0; i < fineness; ++i) {
                    const int sx = x * fineness + i;
                    const int sy = y * fineness + j;
                    const std::size_t k = static_cast<std::size_t>(sy) * w + sx;
                    const double lit =
                        reliefBrightness(field.normal(sx, sy), sun, share[k], skyLight);
                    sum += colours[k] * toneDown(lit, toneKnee);
                }
            }
            // The thin air's haze veils the ground a little.
            const Rgb ground = sum * (1.0 / (fineness * fineness));
            canvas.over(x, y, mix(ground, haze * 0.5, 0.08), 1);
        }
    }

    const MosaicTiling tiling{
        .width = static_cast<double>(size.width()),
        .height = static_cast<double>(size.height()),
        .frameWidth = 128,
        .frameHeight = 96,
        .overlap = 0.1,
        .angle = 4,
        .scatter = 0.05,
        .gainSpread = 0.06,
        .largestShift = 1,
        .seed = 0x7a11e8,
    };
    applyMosaic(canvas, tileFrames(tiling), srgb(0x9a7050));
    return canvas.toImage();
}

} // namespace velmora
