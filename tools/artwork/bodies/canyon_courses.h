#pragma once

#include "bodies/valles_marineris_map.h"

#include <cstdint>
#include <vector>

namespace velmora {

// How far a place on the map lies outside the troughs drawn there, in km, negative inside.

// Outside a band about the segment from a to b, `halfWidthFrom` wide at a and `halfWidthTo` at
// b; `along` gets the share of the way from a to b of the band's nearest point.
double outsideSegment(MapPoint p, MapPoint a, MapPoint b, double halfWidthFrom, double halfWidthTo,
                      double& along);

// Outside a course of segments; `halfWidthKm` gets the half-width where it is nearest.
double outsideCourse(MapPoint p, const std::vector<CoursePoint>& course, double& halfWidthKm);

// Outside a chain of pits along the segment from a to b, of sizes about `pitRadiusKm` and
// spaced as they happened to collapse: some have merged, some are small, a few never opened.
double outsidePits(MapPoint p, MapPoint a, MapPoint b, double pitRadiusKm, std::uint64_t seed);

// A polynomial smooth minimum over `k`: troughs that meet merge without a crease.
double smoothMin(double a, double b, double k);

} // namespace velmora
