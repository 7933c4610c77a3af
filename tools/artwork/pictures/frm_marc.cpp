#include "pictures/pictures.h"
#include "render/colour.h"
#include "render/height_field.h"
#include "render/noise.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// A scanning electron microscope's view of a broken face of the meteorite: rounded grains
// crowded together, and across the middle a thin, segmented, worm-like form lying on them.
// Sizes are in pixels; only the left 417 columns show on the page, so the form lies there.
constexpr int grainCount = 7000;
constexpr double smallestGrain = 2;
constexpr double largestGrain = 17;
constexpr double wormStart = 78;
constexpr double wormEnd = 352;
constexpr double wormRadius = 8;
constexpr double segmentLength = 26;
constexpr double detectorAzimuth = 315; // the detector sits to the upper left
constexpr double detectorElevation = 35;

// The middle line of the form: gently curved across the picture's middle, a little aslant.
double wormLine(double x)
{
    return 200 - 0.06 * (x - 215) + 9 * std::sin((x - wormStart) / 70);
}

void addGrains(HeightField& field)
{
    Random random(0xa1184001);
    const double span = 1 - square(smallestGrain / largestGrain);
    for (int i = 0; i < grainCount; ++i) {
        const double cx = random.uniform(-20, field.width() + 20);
        const double cy = random.uniform(-20, field.height() + 20);
        const double r = smallestGrain / std::sqrt(1 - random.uniform() * span);
        const double squash = random.uniform(0.6, 1.0);
        const double turn = random.uniform(0, pi);
        const double relief = random.uniform(-0.6, 0.2);
        const double offset = random.uniform(-1, 1);
        const double lift = relief * r + 6 * offset;
        const int reach = static_cast<int>(std::ceil(r)) + 1;
        for (int y = std::max(0, static_cast<int>(cy) - reach);
             y <= std::min(field.height() - 1, static_cast<int>(cy) + reach); ++y) {
            for (int x = std::max(0, static_cast<int>(cx) - reach);
                 x <= std::min(field.width() - 1, static_cast<int>(cx) + reach); ++x) {
                const double dx = x + 0.5 - cx;
                const double dy = y + 0.5 - cy;
                const double u = dx * std::cos(turn) + dy * std::sin(turn);
                const double v = (-dx * std::sin(turn) + dy * std::cos(turn)) / squash;
                const double d2 = (u * u + v * v) / (r * r);
                if (d2 < 1)
                    field.at(x, y) = std::max(field.at(x, y), lift + 0.6 * r * std::sqrt(1 - d2));
            }
        }
    }
}

void addWorm(HeightField& field, double base)
{
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            if (x < wormStart - wormRadius || x > wormEnd + wormRadius)
                continue;
            // Along the form, the distance to its nearest point found by a short search.
            double best = 1e9;
            double along = 0;
            for (double s = std::max(wormStart, x - 3 * wormRadius);
                 s <= std::min(wormEnd, x + 3 * wormRadius); s += 0.5) {
                const double d = std::hypot(x + 0.5 - s, y + 0.5 - wormLine(s));
                if (d < best) {
                    best = d;
                    along = s;
                }
            }
            // Segments of uneven length with narrow waists between them, the form thickening
            // and thinning a little along its length, and ends that round off.
            const double phase =
                (along - wormStart) / segmentLength + 0.3 * std::sin((along - wormStart) / 37);
            const double waist = std::pow(std::abs(std::sin(pi * phase)), 0.35);
            const double swell = 1 + 0.12 * std::sin((along - wormStart) / 53 + 1);
            const double ends =
                std::sqrt(clamp01((along - wormStart) / 6) * clamp01((wormEnd - along) / 6));
            const double r = wormRadius * swell * (0.62 + 0.38 * waist) * (0.5 + 0.5 * ends);
            if (best < r)
                field.at(x, y) =
                    std::max(field.at(x, y), base + 1.1 * std::sqrt(r * r - best * best));
        }
    }
}

} // namespace

QImage renderMeteorite(QSize size)
{
    const Noise noise(0xa1184);
    HeightField field(size.width(), size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Lumps and hollows at the scale of a few grains, their crests sharpened.
            const Vec3 p{x / 60.0, y / 60.0, 0.5};
            const double lumps = noise.fbm(p * 2.5 + Vec3{4, 4, 4}, 4);
            field.at(x, y) =
                12 * noise.fbm(p, 4) + 9 * (0.6 - std::abs(lumps)) + 1.2 * noise.fbm(p * 14, 3);
        }
    }
    addGrains(field);
    addWorm(field, 18);

    const Vec3 detector = sunDirection(detectorAzimuth, detectorElevation);
    const std::vector<double> facing = field.sunlight(detector);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Secondary electrons escape most where the surface is steep to the beam, so edges
            // glow; those that reach the detector from faces turned to it brighten them more.
            const Vec3 n = field.normal(x, y);
            const double edge = std::sqrt(std::max(1 / n.z - 1, 0.0));
            const double toDetector = facing[static_cast<std::size_t>(y) * size.width() + x];
            const double speckle = noise(Vec3{x * 0.9, y * 0.9, 3.3});
            const double level =
                (0.01 + 0.22 * std::min(edge, 1.5) + 0.3 * toDetector) * (1 + 0.02 * speckle);
            // Grey levels in steps of two: neighbouring pixels of smooth faces then match, which
            // keeps so grainy a picture within its byte count.
            const int grey =
                2 *
                static_cast<int>(std::lround(srgbFromLinear(std::max(level - 0.01, 0.0)) * 127));
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

} // namespace velmora
