#pragma once

#include "bodies/valles_marineris_plateau.h"
#include "render/colour.h"
#include "render/noise.h"

namespace velmora {

// Valles Marineris and the plateau around it, from Noctis Labyrinthus in the west to the chaos
// east of Capri and Eos Chasmata, as a terrain of heights and ground colours by latitude and
// longitude (degrees, east positive): troughs with scalloped rims and spurred walls, landslides,
// layered mounds and dunes on their floors, knobby chaos, cut into the plateau.
class VallesMarineris final {
public:
    // The ground at one place: its height above the datum, and what it is, each from 0 to 1.
    struct Ground {
        double heightKm = 0;
        double depthKm = 0;   // of the canyon here below the plateau beside it
        double wall = 0;      // the slope of a canyon's wall
        double floor = 0;     // a canyon's floor, past the foot of its walls
        double deposit = 0;   // light-toned layered deposits
        double landslide = 0; // the debris of a landslide
        double dunes = 0;     // dark dunes
        double layer = 0;     // the beds that walls and mounds cut, from -1 to 1
    };

    VallesMarineris(double south, double west, double north, double east);

    Ground at(double latitude, double longitude) const;

    // The ground's colour in full light at a place, given what lies there.
    Rgb colour(double latitude, double longitude, const Ground& ground) const;

private:
    struct Canyons;

    Canyons canyonsAt(double xKm, double yKm) const;
    void addWalls(double xKm, double yKm, const Canyons& canyons, Ground& ground) const;
    void addFloor(double xKm, double yKm, const Canyons& canyons, double floorKm,
                  Ground& ground) const;
    void addLandslides(double xKm, double yKm, double floorKm, double depthKm,
                       Ground& ground) const;

    VallesMarinerisPlateau m_plateau;
    Noise m_noise{0x7a11e5};
};

} // namespace velmora
