#pragma once

#include "render/colour.h"
#include "render/crater_population.h"
#include "render/noise.h"
#include "render/vec3.h"

#include <string_view>
#include <vector>

namespace velmora {

constexpr double marsRadiusKm = 3389.5;
constexpr double marsKmPerDegree = marsRadiusKm * pi / 180;

// Valles Marineris and the plateau around it, from Noctis Labyrinthus in the west to the chaos
// east of Capri and Eos Chasmata, as a terrain of heights and ground colours by latitude and
// longitude (degrees, east positive): the chasmata cut into the lava plains with spurred walls,
// landslides and mounds of layered deposits on their floors, the plains crossed by wrinkle
// ridges and scattered with craters.
class VallesMarineris final {
public:
    // The ground at one place: its height above the datum, and what it is, each from 0 to 1.
    struct Ground {
        double heightKm = 0;
        double floor = 0;        // a canyon's floor, past the foot of its walls
        double wall = 0;         // the slope of a canyon's wall
        double deposit = 0;      // layered deposits on a floor
        double landslide = 0;    // the debris of a landslide on a floor
        double beyondFootKm = 0; // how far out onto a floor from the foot of its wall
    };

    VallesMarineris(double south, double west, double north, double east);

    Ground at(double latitude, double longitude) const;

    // The ground's colour in full light at a place, given what lies there.
    Rgb colour(double latitude, double longitude, const Ground& ground) const;

private:
    struct Canyons;

    double plainsHeight(double latitude, double longitude) const;
    Canyons canyonsAt(double latitude, double longitude) const;
    // The relief on a canyon's floor, and the deposits it shows.
    double floorRelief(double latitude, double longitude, const Canyons& canyons,
                       Ground& ground) const;

    Noise m_noise{0x7a11e5};
    CraterPopulation m_craters;
};

// One point of a trough's or a ridge's course, and its half-width there.
struct CoursePoint {
    double latitude;
    double longitude;
    double halfWidthKm;
};

// A canyon of the system: its course and its floor's depth below the plateau around it, and how
// much of its floor the mounds of layered deposits cover.
struct Chasma {
    std::string_view name;
    std::vector<CoursePoint> course;
    double depthKm;
    double deposits;
};

// A ridge that stands on a canyon floor, to `heightKm` above it.
struct FloorRidge {
    std::string_view name;
    std::vector<CoursePoint> course;
    double heightKm;
};

// An area of broken ground, an ellipse of radii in degrees: the maze of Noctis Labyrinthus or a
// chaos of tumbled blocks.
struct BrokenGround {
    std::string_view name;
    double latitude;
    double longitude;
    double latitudeRadius;
    double longitudeRadius;
    double cellKm;  // the size of its blocks
    double depthKm; // of the troughs between them
    double sinkKm;  // how far its blocks have sunk at its middle
};

const std::vector<Chasma>& vallesMarinerisChasmata();
const std::vector<FloorRidge>& vallesMarinerisRidges();
const std::vector<BrokenGround>& vallesMarinerisBrokenGround();

} // namespace velmora
