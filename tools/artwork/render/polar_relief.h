#pragma once

#include "render/vec3.h"

#include <functional>

namespace velmora {

class Canvas;
class Surface;

// A south polar region of a globe mapped in azimuthal equidistant projection, as seen from
// outside above the pole: distances and directions from the pole are true, and east lies
// clockwise from west.
struct SouthPolarMap {
    double poleX = 0; // pixels
    double poleY = 0;
    double pixelsPerDegree = 1; // of distance from the pole
    double upLongitude = 0;     // degrees east, straight up from the pole

    // The point of the unit sphere shown at a picture position, in body coordinates.
    Vec3 toSphere(double x, double y) const;
};

// The Sun over the map: its direction in body coordinates, the heights' exaggeration, the
// lowest the Sun may stand anywhere, in degrees, so that ground near the terminator still shows
// as each frame of a mosaic was exposed for it, the radius of its disc, in degrees, that softens
// the shadows' edges, and the light thrown back into shadows (see reliefBrightness).
struct PolarLight {
    Vec3 sun;
    double exaggeration = 1;
    double lowestSun = 0;
    double sunRadius = 0.5;
    double fill = 0;
};

// Renders the mapped ground's relief as a heightfield lit by the Sun: heights sampled once per
// pixel, slopes taken across neighbours, shadows cast by marching towards the Sun. Brightness is
// evened out against the Sun's height, as a mosaic's frames are each stretched; only pixels for
// which `inside` holds are drawn.
void drawPolarRelief(Canvas& canvas, const SouthPolarMap& map, const Surface& surface,
                     const PolarLight& light, const std::function<bool(int x, int y)>& inside);

} // namespace velmora
