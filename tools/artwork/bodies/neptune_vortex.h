#pragma once

#include "render/vec3.h"

#include <cmath>

namespace velmora {

// An oval storm of Neptune, in degrees of longitude and latitude.
struct Vortex {
    double longitude;
    double latitude;
    double halfWidth; // degrees of arc, east to west
    double halfHeight;
};

// A point relative to a vortex, in units of its half axes: x east, y north.
struct VortexPoint {
    double x;
    double y;
    double r() const { return std::hypot(x, y); }
};

inline VortexPoint relativeTo(const Vortex& vortex, double longitude, double latitude)
{
    const double dLon =
        std::remainder(longitude - vortex.longitude, 360.0) * std::cos(radians(vortex.latitude));
    return {dLon / vortex.halfWidth, (latitude - vortex.latitude) / vortex.halfHeight};
}

} // namespace velmora
