#include "bodies/valles_marineris_map.h"
#include "render/random.h"

#include <algorithm>

namespace velmora {

// Each chasma's walls, taken in stretches of `stretchKm` on either side, have shed a landslide
// in as many stretches as its share says; none runs out farther than most of the way across.
const std::vector<Landslide>& vallesMarinerisLandslides()
{
    static const std::vector<Landslide> landslides = [] {
        constexpr double stretchKm = 60;
        Random random(0x7a1400);
        std::vector<Landslide> result;
        for (const Chasma& chasma : vallesMarinerisChasmata()) {
            for (std::size_t i = 0; i + 1 < chasma.course.size(); ++i) {
                const CoursePoint& from = chasma.course[i];
                const CoursePoint& to = chasma.course[i + 1];
                const MapPoint a = onMap(from.latitude, from.longitude);
                const MapPoint b = onMap(to.latitude, to.longitude);
                const double length = std::hypot(b.x - a.x, b.y - a.y);
                const MapPoint along{(b.x - a.x) / length, (b.y - a.y) / length};
                for (double t = random.uniform(0, stretchKm); t < length; t += stretchKm) {
                    for (const double side : {1.0, -1.0}) {
                        const double chance = random.uniform();
                        const double shift = random.uniform(-0.3, 0.3);
                        const double width = random.uniform(8, 16);
                        const double runout = random.uniform(1.1, 1.8);
                        if (chance >= chasma.landslides)
                            continue;
                        const double share =
                            std::clamp(t / length + shift * stretchKm / length, 0.0, 1.0);
                        const double halfWidth =
                            from.halfWidthKm + (to.halfWidthKm - from.halfWidthKm) * share;
                        // The rim lies square to the course, on the left (north) or right side.
                        const MapPoint normal{-along.y * side, along.x * side};
                        const MapPoint source{a.x + (b.x - a.x) * share + normal.x * halfWidth,
                                              a.y + (b.y - a.y) * share + normal.y * halfWidth};
                        result.push_back({source,
                                          {-normal.x, -normal.y},
                                          width,
                                          std::min(runout * halfWidth, 1.7 * halfWidth)});
                    }
                }
            }
        }
        return result;
    }();
    return landslides;
}

} // namespace velmora
