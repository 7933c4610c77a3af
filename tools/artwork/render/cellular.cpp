#include "render/cellular.h"

#include "render/random.h"

#include <cmath>

namespace velmora {

CellDistances cellDistances(const Vec3& p, std::uint64_t seed)
{
    const auto cx = static_cast<std::int64_t>(std::floor(p.x));
    const auto cy = static_cast<std::int64_t>(std::floor(p.y));
    const auto cz = static_cast<std::int64_t>(std::floor(p.z));
    CellDistances result{INFINITY, INFINITY, 0};
    for (std::int64_t z = cz - 1; z <= cz + 1; ++z) {
        for (std::int64_t y = cy - 1; y <= cy + 1; ++y) {
            for (std::int64_t x = cx - 1; x <= cx + 1; ++x) {
                const std::uint64_t hash = hashMix(seed, x, y, z);
                Random cell(hash);
                const Vec3 feature{x + cell.uniform(), y + cell.uniform(), z + cell.uniform()};
                const double d = (feature - p).length();
                if (d < result.nearest) {
                    result.second = result.nearest;
                    result.nearest = d;
                    result.nearestCell = hash;
                } else if (d < result.second) {
                    result.second = d;
                }
            }
        }
    }
    return result;
}

} // namespace velmora
