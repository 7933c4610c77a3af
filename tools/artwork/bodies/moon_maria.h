#pragma once

#include "render/canvas.h"
#include "render/noise.h"
#include "render/vec3.h"

namespace velmora {

// The dark plains of the Moon's near side, drawn from its map: their shores where they lie, the
// bays and straits that join them, the highland islands within them, the dark floors of a few
// flooded craters, and the lavas of different ages and colours within them. They are drawn once
// onto maps of the hemisphere that faces the Earth, as it is seen from there, so the maps are
// finest where the picture shows most.
class MareMap final {
public:
    MareMap();

    struct Sample {
        double cover = 0;    // how much of the point is mare, from 0 to 1
        double darkness = 0; // how dark its basalt is, from 0 to 1 (the darkest)
        double blueness = 0; // how blue, from 0 (the brownish-grey lavas) to 1
        double mottling = 0; // how strongly flows of other ages vary it there, from 0 to 1
        double softness = 0; // how softly its shore fades into the highland, from 0 to 1
        double inland = 0;   // the cover over the few tens of kilometres round the point
    };

    // At a point of the unit sphere in body coordinates (longitude 0 faces the Earth). The
    // shores are ragged down to the pixel (`footprint`).
    Sample at(const Vec3& p, double footprint) const;

private:
    Canvas m_shape; // red: cover; green: how soft the shore is; blue: inland
    Canvas m_tone;  // red: blueness; green: darkness; blue: mottling
    Noise m_noise;
};

} // namespace velmora
