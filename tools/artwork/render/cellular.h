#pragma once

#include "render/vec3.h"

#include <cstdint>

namespace velmora {

// Distances from a point to the nearest and the second nearest of seeded feature points, one
// in each cell of a unit lattice (Worley noise). Where the two are nearly equal the point lies
// on a boundary between cells, as on the network of the Sun's supergranules.
struct CellDistances {
    double nearest = 0;
    double second = 0;
    std::uint64_t nearestCell = 0; // the nearest feature's cell, as a hash: the same all over it
};

CellDistances cellDistances(const Vec3& p, std::uint64_t seed);

} // namespace velmora
