#include "render/relief_shading.h"

#include <algorithm>
#include <cmath>

namespace velmora {

double reliefBrightness(const Vec3& normal, const Vec3& sun, double sunShare, double fill)
{
    // Lommel-Seeliger scattering: dust darkens less towards grazing light than a matte wall.
    const auto scattered = [](double incidence, double emission) {
        return incidence / (incidence + emission);
    };
    const double incidence = std::max(normal.dot(sun), 0.0);
    const double emission = std::max(normal.z, 0.05);
    const double direct = scattered(incidence, emission) / scattered(sun.z, 1) * sunShare;

    // The light thrown back comes low from the side away from the Sun, off the ground it lights.
    const double across = std::hypot(sun.x, sun.y);
    const Vec3 back =
        across > 1e-9 ? Vec3{-sun.x, -sun.y, 0.6 * across}.normalised() : Vec3{0, 0, 1};
    const double bounce = std::max(normal.dot(back), 0.0) / back.z;
    return direct + fill * bounce;
}

} // namespace velmora
