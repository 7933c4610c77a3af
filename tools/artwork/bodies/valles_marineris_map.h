#pragma once

#include "render/vec3.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace velmora {

// The features of Valles Marineris and the plateau around it as the Viking maps give them:
// latitudes and longitudes in degrees, east positive (so negative to the west).

constexpr double marsRadiusKm = 3389.5;
constexpr double marsKmPerDegree = marsRadiusKm * pi / 180;

// A place on a plane true at the canyons' middle latitude, in km east and north of the point
// where the equator meets the prime meridian; distances across the canyons are measured there.
struct MapPoint {
    double x;
    double y;
};

inline MapPoint onMap(double latitude, double longitude)
{
    constexpr double middleLatitude = -8;
    return {longitude * marsKmPerDegree * std::cos(radians(middleLatitude)),
            latitude * marsKmPerDegree};
}

// One point of a trough's or a ridge's course, and its half-width there.
struct CoursePoint {
    double latitude;
    double longitude;
    double halfWidthKm;
};

// A trough of the system: its course, widths measured rim to rim, its floor's depth below the
// plateau beside it, the share of the stretches of its walls that have shed a landslide, and
// the share of its floor that benches of light-toned layered deposits cover.
struct Chasma {
    std::string_view name;
    std::vector<CoursePoint> course;
    double depthKm;
    double landslides;
    double deposits;
};

// A ridge that stands on a canyon floor, to `heightKm` above it.
struct FloorRidge {
    std::string_view name;
    std::vector<CoursePoint> course;
    double heightKm;
};

// A mound of light-toned layered deposits on a canyon floor: an ellipse of semi-axes in km,
// its long axis turned `azimuth` degrees clockwise from north.
struct LayeredMound {
    std::string_view name;
    double latitude;
    double longitude;
    double lengthKm;
    double widthKm;
    double azimuth;
    double heightKm;
};

// A field of dark dunes on a canyon floor, an ellipse of radii in km.
struct DuneField {
    double latitude;
    double longitude;
    double eastRadiusKm;
    double northRadiusKm;
};

// Ground broken into knobs and mesas, an ellipse of radii in degrees: its blocks about
// `blockKm` across, the whole sunk `sinkKm` below the plateau at its middle.
struct ChaosArea {
    std::string_view name;
    double latitude;
    double longitude;
    double latitudeRadius;
    double longitudeRadius;
    double blockKm;
    double sinkKm;
};

// A chain of collapse pits on the plateau, from one end to the other.
struct Catena {
    std::string_view name;
    double fromLatitude;
    double fromLongitude;
    double toLatitude;
    double toLongitude;
    double pitRadiusKm;
    double depthKm;
};

// The maze of Noctis Labyrinthus, an ellipse of radii in degrees: troughs along the edges of
// cells about `cellKm` across, widest and deepest at its middle.
struct Labyrinth {
    double latitude;
    double longitude;
    double latitudeRadius;
    double longitudeRadius;
    double cellKm;
    double halfWidthKm;
    double depthKm;
};

// A graben of Noctis Labyrinthus, a straight trough between two faults, from `from` to `to`;
// a pitted one is a chain of pits not yet merged into one trough.
struct Graben {
    MapPoint from;
    MapPoint to;
    double halfWidthKm;
    double depthKm;
    bool pitted;
};

// A landslide fallen from a canyon's rim at `source`, spread over the floor in a fan towards
// `heading` (a unit vector on the map) out to `runoutKm` from the rim.
struct Landslide {
    MapPoint source;
    MapPoint heading;
    double halfWidthKm; // at the rim
    double runoutKm;
};

const std::vector<Chasma>& vallesMarinerisChasmata();
const std::vector<FloorRidge>& vallesMarinerisFloorRidges();
const std::vector<LayeredMound>& vallesMarinerisMounds();
const std::vector<DuneField>& vallesMarinerisDunes();
const std::vector<ChaosArea>& vallesMarinerisChaos();
const std::vector<Catena>& vallesMarinerisCatenae();
// The landslides along the walls of the chasmata, as many as each one's share gives.
const std::vector<Landslide>& vallesMarinerisLandslides();
// The maze of Noctis Labyrinthus at the western end of the canyons, and the long grabens that
// cross it.
const Labyrinth& noctisLabyrinthus();
const std::vector<Graben>& noctisLabyrinthusGrabens();

} // namespace velmora
