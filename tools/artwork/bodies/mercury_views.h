#pragma once

#include "render/colour.h"
#include "render/impact_sites.h"
#include "render/surface.h"

#include <memory>
#include <string_view>

namespace velmora {

constexpr double mercuryRadiusKm = 2439;

// Mercury as Mariner 10's mosaics show it: the hemisphere the probe saw lit, from about 10 to
// 190 degrees west, with its named basins and craters in place and heavily cratered ground
// between them. `tint` colours the grey rock (white for the probe's own grey). Heights are in
// body radii, true to scale.
std::shared_ptr<const Surface> marinerMercurySurface(Rgb tint);

// A basin or crater named after the probe's flybys, found by its name.
ImpactSite namedMercurySite(std::string_view name);

// The south polar region close up, out to 28 degrees from the pole, as the probe saw it on its
// second flyby: ground saturated with craters of every age and size, broken by intercrater
// plains, with the ringed basin Bach crisp among them, its floor flooded smooth and its
// secondaries strewn around it. Heights are in body radii, true to scale.
std::shared_ptr<const Surface> bachRegionSurface(Rgb tint);

// The Sun's direction from Mercury during the probe's flybys, in body coordinates: the subsolar
// point lay near 100 degrees west, so the terminators ran near 10 and 190 degrees west.
Vec3 marinerSunDirection();

} // namespace velmora
