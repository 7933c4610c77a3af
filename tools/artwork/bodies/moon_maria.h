#pragma once

#include "render/canvas.h"
#include "render/noise.h"
#include "render/vec3.h"

namespace velmora {

// The dark plains of the Moon's near side, traced from its map: their shores where they lie,
// the bays and straits that join them, the highland islands within them and the dark floors of
// a few flooded craters. They are drawn once onto a map of the hemisphere that faces the Earth,
// as it is seen from there, so the map is finest where the picture shows most.
class MareMap final {
public:
    MareMap();

    struct Sample {
        double cover = 0;    // how much of the point is mare, from 0 to 1
        double darkness = 0; // how dark its basalt is, from 0 to 1 (the darkest)
        double inland = 0;   // the cover over the few tens of kilometres round the point
    };

    // At a point of the unit sphere in body coordinates (longitude 0 faces the Earth). The
    // shores are ragged down to the pixel (`footprint`).
    Sample at(const Vec3& p, double footprint) const;

private:
    Canvas m_map; // red: cover; green: cover times darkness; blue: inland
    Noise m_noise;
};

} // namespace velmora
