#include "render/city_lights.h"

#include "render/canvas.h"
#include "render/random.h"
#include "render/vec3.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double faintest = 0.2;  // light below this stays black
constexpr double brightest = 2.5; // and from this the light is the last step

} // namespace

CityLights::CityLights(int width, int height)
    : m_width(width), m_height(height), m_light(static_cast<std::size_t>(width) * height, 0)
{}

void CityLights::addCity(double x, double y, double population, double scale, std::uint64_t seed)
{
    Random random(seed);
    const double hundreds = population / 100; // in hundred thousands
    const double spread = 0.11 * scale * std::pow(hundreds, 0.4);
    const int points = static_cast<int>(std::ceil(30 * std::pow(hundreds, 0.8)));
    for (int i = 0; i < points; ++i) {
        const double r = spread * std::pow(-std::log(1 - random.uniform()), 0.8);
        const double angle = random.uniform(0, 2 * pi);
        deposit(x + r * std::cos(angle), y + r * std::sin(angle), 0.45);
    }
    // Suburbs and satellite towns, each a small knot of light.
    const int towns = static_cast<int>(std::ceil(5 * std::sqrt(hundreds)));
    for (int t = 0; t < towns; ++t) {
        const double ring = random.uniform();
        const double wander = random.uniform();
        const double r = spread * (1.6 + 4 * ring) + 0.15 * scale * wander;
        const double angle = random.uniform(0, 2 * pi);
        const double tx = x + r * std::cos(angle);
        const double ty = y + r * std::sin(angle);
        const double size = random.uniform();
        const double sizeSkew = random.uniform();
        const int knot = 1 + static_cast<int>(4 * size * sizeSkew);
        for (int k = 0; k < knot; ++k) {
            const double dy = random.uniform(-1, 1);
            const double dx = random.uniform(-1, 1);
            deposit(tx + dx, ty + dy, 0.35);
        }
    }
}

void CityLights::deposit(double x, double y, double amount)
{
    const auto px = static_cast<int>(std::floor(x));
    const auto py = static_cast<int>(std::floor(y));
    if (px < 0 || py < 0 || px >= m_width || py >= m_height)
        return;
    m_light[static_cast<std::size_t>(py) * m_width + px] += amount;
}

void CityLights::draw(Canvas& canvas, std::span<const Rgb> steps) const
{
    const double levels = static_cast<double>(steps.size());
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const double light = m_light[static_cast<std::size_t>(y) * m_width + x];
            if (light < faintest)
                continue;
            const double t = std::log(light / faintest) / std::log(brightest / faintest);
            const auto step = std::min(static_cast<std::size_t>(t * levels), steps.size() - 1);
            canvas.over(x, y, steps[step], 1);
        }
    }
}

} // namespace velmora
