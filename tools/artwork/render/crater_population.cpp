#include "render/crater_population.h"

#include "render/falloff.h"
#include "render/tangent_frame.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double reach = 2.2;      // crater radii out to which rim and ejecta reach
constexpr double rimWander = 0.05; // of the radius, how far rims stray from a circle
constexpr double cellSize = 0.01;  // of the lattice that finds the craters near a point
constexpr double freshest = 0.92;  // craters fresher than this still show bright ejecta

std::int64_t cellIndex(double v)
{
    return static_cast<std::int64_t>(std::floor(v / cellSize));
}

std::uint64_t cellKey(std::int64_t x, std::int64_t y, std::int64_t z)
{
    constexpr std::int64_t bias = 1 << 20;
    constexpr std::uint64_t mask = (1u << 21) - 1;
    return (static_cast<std::uint64_t>(x + bias) & mask) |
           (static_cast<std::uint64_t>(y + bias) & mask) << 21 |
           (static_cast<std::uint64_t>(z + bias) & mask) << 42;
}

// How much of the older relief survives under a crater at `x` radii from its centre: none in
// the bowl, some under the rim and the ejecta close around it.
double inherited(double x)
{
    if (x < 1)
        return 0.6 * smoothstep(0.7, 1.0, x);
    return 1 - 0.4 * std::exp(-4 * (x - 1));
}

} // namespace

CraterPopulation::CraterPopulation(std::vector<Crater> craters, const CraterScaling& scaling,
                                   std::uint64_t seed)
    : m_noise(seed)
{
    std::stable_sort(craters.begin(), craters.end(),
                     [](const Crater& a, const Crater& b) { return a.age < b.age; });
    for (const Crater& crater : craters) {
        const Shape s = shape(crater, scaling);
        const auto index = static_cast<std::uint32_t>(m_shapes.size());
        m_shapes.push_back(s);
        const double extent = reach * s.radius * s.stretch * (1 + 2 * rimWander);
        const Vec3 low = s.centre - Vec3{extent, extent, extent};
        const Vec3 high = s.centre + Vec3{extent, extent, extent};
        for (std::int64_t z = cellIndex(low.z); z <= cellIndex(high.z); ++z) {
            for (std::int64_t y = cellIndex(low.y); y <= cellIndex(high.y); ++y) {
                for (std::int64_t x = cellIndex(low.x); x <= cellIndex(high.x); ++x) {
                    // Only cells that the sphere passes through are ever looked up.
                    const Vec3 middle = Vec3{x + 0.5, y + 0.5, z + 0.5} * cellSize;
                    if (std::abs(middle.length() - 1) < cellSize)
                        m_cells[cellKey(x, y, z)].push_back(index);
                }
            }
        }
    }
}

CraterPopulation::Shape CraterPopulation::shape(const Crater& crater,
                                                const CraterScaling& scaling) const
{
    const TangentFrame frame(fromLatLon(crater.latitude, crater.longitude));
    const double d = crater.diameterKm;
    Shape s{};
    s.centre = frame.centre();
    s.east = frame.east();
    s.north = frame.north();
    s.radius = d / 2 / scaling.bodyRadiusKm;
    s.age = crater.age;
    // Worn down the longer it has lain there.
    s.freshness = 0.2 + 0.8 * crater.age;
    s.stretch = crater.stretch;
    s.headingEast = std::sin(radians(crater.heading));
    s.headingNorth = std::cos(radians(crater.heading));

    // Depths of complex craters on bodies with the surface gravity of Mercury and Mars (Pike's
    // fit); basins are shallower, their floors filled.
    double depthKm = 0;
    if (d < scaling.simpleToComplexKm) {
        s.form = Form::Bowl;
        depthKm = 0.2 * d;
        s.rim = 0.2;
    } else if (d < scaling.complexToRingKm) {
        s.form = Form::PeakedFloor;
        depthKm = 0.353 * std::sqrt(d);
        s.rim = 0.25;
        s.peak = 0.5 * smoothstep(scaling.simpleToComplexKm, 2 * scaling.simpleToComplexKm, d);
        s.floorShare =
            0.25 + 0.25 * smoothstep(scaling.simpleToComplexKm, scaling.complexToRingKm, d);
    } else {
        s.form = Form::PeakRing;
        depthKm = 0.6 * 0.353 * std::sqrt(d);
        s.rim = 0.4;
        s.peak = 0.7;
        s.floorShare = 0.75;
    }
    if (crater.secondary)
        depthKm *= 0.7;
    s.depth = depthKm / scaling.bodyRadiusKm;
    // Depth, rim and peak are kept in units of the depth until here.
    s.rim *= s.depth;
    s.peak *= s.depth;
    return s;
}

double CraterPopulation::distance(const Shape& s, const Vec3& p) const
{
    const Vec3 d = p - s.centre;
    const double e = d.dot(s.east);
    const double n = d.dot(s.north);
    const double along = e * s.headingEast + n * s.headingNorth;
    const double across = n * s.headingEast - e * s.headingNorth;
    const double r = std::hypot(along / s.stretch, across);
    if (r < 1e-12)
        return 0;
    const Vec3 around = Vec3{e / r * 2.5, n / r * 2.5, 0} + s.centre * 97;
    return r / (s.radius * (1 + rimWander * m_noise(around)));
}

double CraterPopulation::profile(const Shape& s, double x, const Vec3& p) const
{
    const double worn = s.freshness;
    const double depth = s.depth * (0.3 + 0.7 * worn);
    const double rim = s.rim * (0.15 + 0.85 * worn);
    if (x >= 1)
        return rim * std::pow(x, -3) * (1 - smoothstep(1.6, reach, x));

    // Worn craters fill in: their flat floors widen.
    const double floorShare = s.floorShare + (1 - worn) * 0.3 * (1 - s.floorShare);
    const double wall = std::pow(clamp01((x - floorShare) / (1 - floorShare)), 1.8);
    double h = -depth + (depth + rim) * wall;
    if (s.form == Form::Bowl)
        return h;
    const double scale = 8 / s.radius;
    const double rugged = m_noise.fbm(p * scale + s.centre * 31, 3);
    // Slumps and terraces break up the walls.
    h += 0.15 * depth * rugged * wall * (1 - wall) * 4;
    const double peak = s.peak * (0.3 + 0.7 * worn);
    if (s.form == Form::PeakedFloor)
        h += peak * (0.7 + 0.6 * rugged) * bell(x, 0.13);
    else
        h += peak * std::max(0.6 + 0.8 * rugged, 0.0) * bell(x - 0.5, 0.08);
    return h;
}

const std::vector<std::uint32_t>* CraterPopulation::cellAt(const Vec3& p) const
{
    const auto found = m_cells.find(cellKey(cellIndex(p.x), cellIndex(p.y), cellIndex(p.z)));
    return found == m_cells.end() ? nullptr : &found->second;
}

double CraterPopulation::height(const Vec3& p, double footprint, double plainsAge,
                                double buried) const
{
    const std::vector<std::uint32_t>* cell = cellAt(p);
    if (!cell)
        return 0;
    double h = 0;
    bool plainsLaid = false;
    for (std::uint32_t index : *cell) {
        const Shape& s = m_shapes[index];
        if (!plainsLaid && s.age > plainsAge) {
            h *= 1 - buried;
            plainsLaid = true;
        }
        if (2 * s.radius < footprint)
            continue;
        const double x = distance(s, p);
        if (x < reach)
            h = h * inherited(x) + profile(s, x, p);
    }
    return plainsLaid ? h : h * (1 - buried);
}

double CraterPopulation::freshness(const Vec3& p) const
{
    const std::vector<std::uint32_t>* cell = cellAt(p);
    if (!cell)
        return 0;
    double bright = 0;
    for (auto index = cell->rbegin(); index != cell->rend(); ++index) {
        const Shape& s = m_shapes[*index];
        if (s.freshness < freshest)
            break; // the rest are older still
        const double x = distance(s, p);
        const double halo = 1 - smoothstep(0.9, 2.4, x);
        bright = std::max(bright, (s.freshness - freshest) / (1 - freshest) * halo);
    }
    return bright;
}

} // namespace velmora
