#pragma once

#include <span>

namespace velmora {

// The map of the Moon's near side that its maria are drawn from. Places in degrees, longitudes
// east of the mean centre of the near side.
struct Selenographic {
    double latitude;
    double longitude;
};

// A dark plain: its shore in order round it, how dark its basalt is (0: as pale as a plain gets,
// 1: the darkest), how blue (the titanium-rich lavas), how mottled by flows of other ages, and
// how soft its shore (0: a line; 1: fading into the highland over tens of kilometres).
struct Plain {
    std::span<const Selenographic> shore;
    double darkness;
    double blueness;
    double mottling;
    double softness;
};

// Ground standing out of the plains, and how much of it is highland.
struct Island {
    std::span<const Selenographic> shore;
    double highland;
};

// A round crater floor, radius in degrees of arc: how much of it is mare and how dark.
struct CraterFloor {
    double latitude;
    double longitude;
    double radius;
    double cover;
    double darkness;
};

// A large young crater that stands as a bright island in a plain.
struct IslandCrater {
    double latitude;
    double longitude;
    double radius;
};

// Lavas of another age within a plain: their outline and the darkness, blueness and mottling
// they give it there.
struct ToneUnit {
    std::span<const Selenographic> outline;
    double darkness;
    double blueness;
    double mottling;
};

// The plains drawn in order, later ones over earlier where they meet.
std::span<const Plain> nearSidePlains();
std::span<const Island> nearSideIslands();
std::span<const CraterFloor> nearSideCraterFloors();
std::span<const IslandCrater> nearSideIslandCraters();
std::span<const ToneUnit> nearSideToneUnits();

} // namespace velmora
