#include "render/crater_field.h"

#include "render/random.h"

#include <cmath>

namespace velmora {
namespace {

constexpr double outerReach = 1.6;    // crater radii out to which the rim's apron reaches
constexpr double largestRadius = 0.8; // cells
constexpr double cellReach = largestRadius * outerReach; // the farthest a crater reaches, cells

// How far a point, in cell units, lies from the cell at `index` along one axis.
double gapTo(double coordinate, std::int64_t index)
{
    const double low = static_cast<double>(index);
    return coordinate < low ? low - coordinate : coordinate > low + 1 ? coordinate - low - 1 : 0;
}

// Height at `x` crater radii from the centre, for a depth of 1: a rounded bowl, a soft rim and
// its apron, and a low central peak in the larger craters.
double profile(double x, bool peaked)
{
    const double d = (x - 1) / 0.25;
    double h = 0.22 * std::exp(-d * d);
    if (x < 1) {
        const double bowl = 1 - x * x;
        h -= bowl * bowl * 0.9;
        if (peaked)
            h += 0.25 * std::exp(-(x * x) / 0.03);
    }
    return h;
}

} // namespace

CraterField::CraterField(std::uint64_t seed, double frequency, int scales, double density)
    : m_seed(seed), m_frequency(frequency), m_scales(scales), m_density(density)
{}

double CraterField::height(const Vec3& p, double footprint) const
{
    double total = 0;
    double frequency = m_frequency;
    for (int scale = 0; scale < m_scales; ++scale, frequency *= 2) {
        if (0.7 / frequency < footprint)
            break;
        const Vec3 q = p * frequency;
        const auto cx = static_cast<std::int64_t>(std::floor(q.x));
        const auto cy = static_cast<std::int64_t>(std::floor(q.y));
        const auto cz = static_cast<std::int64_t>(std::floor(q.z));
        const std::uint64_t seed = m_seed + static_cast<std::uint64_t>(scale) * 0x632BE5ABull;
        // Cells beyond the largest crater's reach hold nothing that reaches here.
        constexpr double reach2 = cellReach * cellReach;
        for (std::int64_t dz = -2; dz <= 2; ++dz) {
            const double gz = gapTo(q.z, cz + dz);
            if (gz * gz >= reach2)
                continue;
            for (std::int64_t dy = -2; dy <= 2; ++dy) {
                const double gy = gapTo(q.y, cy + dy);
                if (gy * gy + gz * gz >= reach2)
                    continue;
                for (std::int64_t dx = -2; dx <= 2; ++dx) {
                    const double gx = gapTo(q.x, cx + dx);
                    if (gx * gx + gy * gy + gz * gz >= reach2)
                        continue;
                    Random cell(hashMix(seed, cx + dx, cy + dy, cz + dz));
                    if (cell.uniform() >= m_density)
                        continue;
                    const Vec3 centre{cx + dx + cell.uniform(), cy + dy + cell.uniform(),
                                      cz + dz + cell.uniform()};
                    const double draw = cell.uniform();
                    const double skew = cell.uniform();
                    const double radius = 0.2 + (largestRadius - 0.2) * draw * skew; // cells
                    if (radius / frequency < footprint)
                        continue;
                    const double x = (q - centre).length() / radius;
                    if (x < outerReach) {
                        const double size = radius / frequency;
                        total +=
                            0.7 * size * std::sqrt(size * m_frequency) * profile(x, radius > 0.5);
                    }
                }
            }
        }
    }
    return total;
}

} // namespace velmora
