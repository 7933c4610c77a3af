#include "bodies/canyon_courses.h"

#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double outsideSegment(MapPoint p, MapPoint a, MapPoint b, double halfWidthFrom, double halfWidthTo,
                      double& along)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    along = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double halfWidth = halfWidthFrom + (halfWidthTo - halfWidthFrom) * along;
    const double offX = p.x - a.x - dx * along;
    const double offY = p.y - a.y - dy * along;
    return std::sqrt(offX * offX + offY * offY) - halfWidth;
}

double outsideCourse(MapPoint p, const std::vector<CoursePoint>& course, double& halfWidthKm)
{
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        const CoursePoint& from = course[i];
        const CoursePoint& to = course[i + 1];
        double along = 0;
        const double outside = outsideSegment(p, onMap(from.latitude, from.longitude),
                                              onMap(to.latitude, to.longitude), from.halfWidthKm,
                                              to.halfWidthKm, along);
        if (outside < best) {
            best = outside;
            halfWidthKm = from.halfWidthKm + (to.halfWidthKm - from.halfWidthKm) * along;
        }
    }
    return best;
}

double outsidePits(MapPoint p, MapPoint a, MapPoint b, double pitRadiusKm, std::uint64_t seed)
{
    double along = 0;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double centreline = outsideSegment(p, a, b, 0, 0, along);
    const double spacing = 2.2 * pitRadiusKm;
    const double nearest = std::round(along * length / spacing);
    double best = 1e9;
    for (double k = nearest - 1; k <= nearest + 1; ++k) {
        Random pit(hashMix(seed, static_cast<std::int64_t>(k)));
        const double size = pit.uniform(0.2, 1.4);
        const double shift = pit.uniform(-0.35, 0.35);
        const double offKm = along * length - (k + shift) * spacing;
        if (size > 0.5)
            best = std::min(best, std::sqrt(centreline * centreline + offKm * offKm) -
                                      pitRadiusKm * size);
    }
    return best;
}

double smoothMin(double a, double b, double k)
{
    const double h = clamp01(0.5 + 0.5 * (b - a) / k);
    return b + (a - b) * h - k * h * (1 - h);
}

} // namespace velmora
