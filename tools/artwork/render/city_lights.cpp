#include "render/city_lights.h"

#include "render/canvas.h"
#include "render/colour_ramp.h"
#include "render/random.h"
#include "render/vec3.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Built-up land holds about this many thousand people a square kilometre; a town's lit core
// covers its people at that density.
constexpr double urbanDensity = 1.5;
constexpr double coreShare = 0.7;  // of a town's light; the rest blooms beyond the core
constexpr double bloomKm = 12;     // the least reach of the bloom, for a village
constexpr double faintest = 0.012; // light below this stays ground
constexpr double brightest = 1.1;  // and from this it is the last level

constexpr double suburbShare = 0.3;       // of a city's people live in suburbs about its core
constexpr double countryTownLargest = 20; // thousand people, in the largest town of a city's region
constexpr double regionKm = 130;          // how far a city's region reaches
constexpr double roadTownKm = 30;         // the mean spacing of towns along a road
constexpr double roadTownLargest = 40; // thousand people, where a road runs through a busy region
constexpr double busyRegion = 600;     // thousand people within a region's reach

} // namespace

CityLights::CityLights(int width, int height, double kmPerPixel,
                       std::function<bool(double x, double y)> onLand)
    : m_width(width), m_height(height), m_kmPerPixel(kmPerPixel), m_onLand(std::move(onLand)),
      m_light(static_cast<std::size_t>(width) * height, 0)
{}

void CityLights::addCity(double x, double y, double population, std::uint64_t seed)
{
    m_cities.push_back({x, y, population});
    Random random(seed);
    const double coreKm = std::sqrt(population / urbanDensity / pi);
    const auto placeAround = [&](double nearestKm, double farthestKm, double people) {
        const double reach = random.uniform();
        const double angle = random.uniform(0, 2 * pi);
        const double km = nearestKm + (farthestKm - nearestKm) * std::pow(reach, 1.5);
        const double tx = x + km / m_kmPerPixel * std::cos(angle);
        const double ty = y + km / m_kmPerPixel * std::sin(angle);
        if (!m_onLand(tx, ty))
            return 0.0;
        addTown(tx, ty, people);
        return people;
    };

    const int suburbs = static_cast<int>(std::ceil(3 * std::sqrt(population / 100)));
    std::vector<double> shares;
    for (int i = 0; i < suburbs; ++i)
        shares.push_back(square(random.uniform()) + 0.05);
    double total = 0;
    for (const double share : shares)
        total += share;
    double placed = 0;
    for (const double share : shares)
        placed += placeAround(1.1 * coreKm + 8, 3.6 * coreKm + 8,
                              suburbShare * population * share / total);
    addTown(x, y, population - placed);

    // The country towns of its region, whose people its metropolitan figure leaves out.
    const int countryTowns = static_cast<int>(std::ceil(4 * std::sqrt(population / 100)));
    for (int i = 0; i < countryTowns; ++i) {
        const double size = random.uniform();
        placeAround(coreKm + 40, regionKm, countryTownLargest * size * size * size);
    }
}

void CityLights::addRoad(double x0, double y0, double x1, double y1, std::uint64_t seed)
{
    Random random(seed);
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double spacing = roadTownKm / m_kmPerPixel;
    for (double s = spacing * random.uniform(); s < length;) {
        const double t = s / length;
        const double x = x0 + (x1 - x0) * t;
        const double y = y0 + (y1 - y0) * t;
        const double busy = square(std::clamp(regionalPopulation(x, y) / busyRegion, 0.2, 1.0));
        const double size = random.uniform();
        addTown(x, y, roadTownLargest * busy * size * size * size);
        const double gap = random.uniform(0.3, 1.7);
        s += spacing * gap;
    }
}

double CityLights::regionalPopulation(double x, double y) const
{
    const double reach = regionKm / m_kmPerPixel;
    double people = 0;
    for (const Placed& city : m_cities) {
        const double d2 = square(city.x - x) + square(city.y - y);
        people += city.population * std::exp(-d2 / (2 * reach * reach));
    }
    return people;
}

void CityLights::addTown(double x, double y, double population)
{
    const double coreKm = std::sqrt(population / urbanDensity / pi);
    const double sigmaKm = coreKm / std::sqrt(2.0);
    // A pixel shows the mean light over its square, which widens a small town's spot.
    const double sigma = std::sqrt(square(sigmaKm / m_kmPerPixel) + 0.2);
    const double pixelKm2 = square(m_kmPerPixel);
    addBlob(x, y, sigma, coreShare * population / (2 * pi * square(sigma) * pixelKm2));
    const double bloom = (1.2 * coreKm + bloomKm) / m_kmPerPixel;
    addBloom(x, y, bloom, (1 - coreShare) * population / (2 * pi * square(bloom) * pixelKm2));
}

void CityLights::addBlob(double x, double y, double sigma, double peak)
{
    const double reach = 3 * sigma + 1;
    for (int py = std::max(0, static_cast<int>(y - reach));
         py <= std::min(m_height - 1, static_cast<int>(y + reach)); ++py) {
        for (int px = std::max(0, static_cast<int>(x - reach));
             px <= std::min(m_width - 1, static_cast<int>(x + reach)); ++px) {
            const double d2 = square(px + 0.5 - x) + square(py + 0.5 - y);
            m_light[index(px, py)] += peak * std::exp(-d2 / (2 * sigma * sigma));
        }
    }
}

void CityLights::addBloom(double x, double y, double scale, double peak)
{
    const double reach = scale * std::log(peak / (0.2 * faintest));
    if (reach <= 0)
        return;
    for (int py = std::max(0, static_cast<int>(y - reach));
         py <= std::min(m_height - 1, static_cast<int>(y + reach)); ++py) {
        for (int px = std::max(0, static_cast<int>(x - reach));
             px <= std::min(m_width - 1, static_cast<int>(x + reach)); ++px) {
            const double d = std::hypot(px + 0.5 - x, py + 0.5 - y);
            m_light[index(px, py)] += peak * std::exp(-d / scale);
        }
    }
}

void CityLights::draw(Canvas& canvas, const ColourRamp& ramp, int levels) const
{
    const double span = std::log(brightest / faintest);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const double light = m_light[index(x, y)];
            if (light < faintest)
                continue;
            const double t = std::min(std::log(light / faintest) / span, 1.0);
            const int level = std::min(static_cast<int>(t * levels), levels - 1);
            canvas.over(x, y, ramp(static_cast<double>(level) / (levels - 1)), 1);
        }
    }
}

} // namespace velmora
