#pragma once

#include "render/vec3.h"

#include <vector>

namespace velmora {

// A terrain seen from straight above: one height per pixel, in pixels, rows from the top.
// Directions: x to the right, y down the picture, z up out of the ground.
class HeightField final {
public:
    HeightField(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    double& at(int x, int y) { return m_heights[index(x, y)]; }
    double at(int x, int y) const { return m_heights[index(clampX(x), clampY(y))]; }

    // The unit normal of the ground at a pixel, from its neighbours' heights.
    Vec3 normal(int x, int y) const;

    // For every pixel, row after row, the cosine of the Sun's incidence on the ground there, or
    // 0 where the ground is turned away or where higher ground between the pixel and the Sun,
    // towards `light` (a unit vector with z > 0), casts its shadow.
    std::vector<double> sunlight(const Vec3& light) const;

    // For every pixel, row after row, the share of the Sun's disc that stands above the ground's
    // horizon towards it, from 0 to 1: a disc `sunRadius` degrees in radius gives shadows soft
    // edges that widen with their distance from what casts them. `light` is as for sunlight();
    // the second form takes one per pixel, and a pixel whose light has no z > 0 gets 0.
    std::vector<double> sunShare(const Vec3& light, double sunRadius) const;
    std::vector<double> sunShare(const std::vector<Vec3>& lights, double sunRadius) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }
    int clampX(int x) const { return x < 0 ? 0 : x >= m_width ? m_width - 1 : x; }
    int clampY(int y) const { return y < 0 ? 0 : y >= m_height ? m_height - 1 : y; }
    double interpolated(double x, double y) const;
    double shareAt(int x, int y, const Vec3& light, double sunRadius, double highest) const;
    template <class LightAt>
    std::vector<double> shares(const LightAt& lightAt, double sunRadius) const;

    int m_width;
    int m_height;
    std::vector<double> m_heights;
};

// The direction towards a distant Sun over a terrain: `azimuth` in degrees clockwise from the
// top of the picture, `elevation` in degrees above the ground.
Vec3 sunDirection(double azimuth, double elevation);

} // namespace velmora
