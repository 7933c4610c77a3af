#include "render/height_field.h"

#include <algorithm>
#include <cmath>

namespace velmora {

HeightField::HeightField(int width, int height)
    : m_width(width), m_height(height), m_heights(static_cast<std::size_t>(width) * height, 0)
{}

Vec3 HeightField::normal(int x, int y) const
{
    const double dx = (at(x + 1, y) - at(x - 1, y)) / 2;
    const double dy = (at(x, y + 1) - at(x, y - 1)) / 2;
    return Vec3{-dx, -dy, 1}.normalised();
}

std::vector<double> HeightField::sunlight(const Vec3& light) const
{
    const double highest = *std::max_element(m_heights.begin(), m_heights.end());
    const double across = std::hypot(light.x, light.y);
    const double rise = light.z / std::max(across, 1e-9); // height gained per pixel towards the Sun
    const double stepX = light.x / std::max(across, 1e-9);
    const double stepY = light.y / std::max(across, 1e-9);
    const auto inShadow = [&](int x, int y) {
        const double start = m_heights[index(x, y)];
        for (int s = 1;; ++s) {
            const double ray = start + s * rise;
            if (ray > highest)
                return false;
            const auto px = static_cast<int>(std::lround(x + s * stepX));
            const auto py = static_cast<int>(std::lround(y + s * stepY));
            if (px < 0 || py < 0 || px >= m_width || py >= m_height)
                return false;
            if (m_heights[index(px, py)] > ray)
                return true;
        }
    };
    std::vector<double> result(m_heights.size(), 0);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const double incidence = normal(x, y).dot(light);
            if (incidence > 0 && (across < 1e-9 || !inShadow(x, y)))
                result[index(x, y)] = incidence;
        }
    }
    return result;
}

double HeightField::interpolated(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<int>(fx);
    const auto iy = static_cast<int>(fy);
    const double u = x - fx;
    const double v = y - fy;
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * u;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * u;
    return top + (bottom - top) * v;
}

double HeightField::shareAt(int x, int y, const Vec3& light, double sunRadius, double highest) const
{
    if (light.z <= 0)
        return 0;
    const double across = std::hypot(light.x, light.y);
    if (across < 1e-9)
        return 1;
    const double elevation = std::atan2(light.z, across);
    const double radius = radians(sunRadius);
    // Past the slope of the disc's top edge the ground hides all of it; nothing lies ahead to
    // hide any of it once the ray along its lower edge has climbed over `highest`.
    const double topSlope = std::tan(std::min(elevation + radius, radians(89)));
    const double lowSlope = std::tan(elevation - radius);
    const double stepX = light.x / across;
    const double stepY = light.y / across;
    const double start = m_heights[index(x, y)];
    constexpr double step = 0.5; // pixels
    double steepest = -1e9;      // the horizon's slope so far
    for (double t = step; lowSlope <= 0 || start + t * lowSlope <= highest; t += step) {
        const double sx = x + t * stepX;
        const double sy = y + t * stepY;
        if (sx < 0 || sy < 0 || sx > m_width - 1 || sy > m_height - 1)
            break;
        steepest = std::max(steepest, (interpolated(sx, sy) - start) / t);
        if (steepest >= topSlope)
            return 0;
    }
    return smoothstep(-radius, radius, elevation - std::atan(steepest));
}

template <class LightAt>
std::vector<double> HeightField::shares(const LightAt& lightAt, double sunRadius) const
{
    const double highest = *std::max_element(m_heights.begin(), m_heights.end());
    std::vector<double> result(m_heights.size());
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            result[index(x, y)] = shareAt(x, y, lightAt(x, y), sunRadius, highest);
    }
    return result;
}

std::vector<double> HeightField::sunShare(const Vec3& light, double sunRadius) const
{
    return shares([&](int, int) { return light; }, sunRadius);
}

std::vector<double> HeightField::sunShare(const std::vector<Vec3>& lights, double sunRadius) const
{
    return shares([&](int x, int y) { return lights[index(x, y)]; }, sunRadius);
}

Vec3 sunDirection(double azimuth, double elevation)
{
    const double a = radians(azimuth);
    const double e = radians(elevation);
    return {std::cos(e) * std::sin(a), -std::cos(e) * std::cos(a), std::sin(e)};
}

} // namespace velmora
