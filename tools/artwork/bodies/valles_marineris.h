#pragma once

#include "bodies/valles_marineris_map.h"
#include "bodies/valles_marineris_plateau.h"
#include "render/colour.h"
#include "render/noise.h"

namespace velmora {

// Valles Marineris and the plateau around it, from Noctis Labyrinthus in the west to the chaos
// east of Capri and Eos Chasmata, as a terrain of heights and ground colours by latitude and
// longitude (degrees, east positive): troughs with scalloped rims and spurred walls, landslides,
// layered deposits and dunes on their floors, knobby chaos, cut into the plateau.
class VallesMarineris final {
public:
    // The ground at one place: its height above the datum, and what it is, each from 0 to 1.
    struct Ground {
        double heightKm = 0;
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
    // Where the canyons are around a place: how far it lies outside the nearest of them
    // (negative inside), and the depth, wall width, layered deposits and ruggedness of the
    // nearest ones; and whether it lies in chaos, with the size of its blocks.
    struct Canyons {
        double outsideKm = 1e9;
        double depthKm = 0;
        double wallKm = 0;
        double deposits = 0;
        double rugged = 0; // how far alcoves and gullies scallop the rims
        double chaos = 0;  // from 0 at a chaos area's edge to 1 at its middle
        double blockKm = 0;
    };

    Canyons canyonsAt(MapPoint p) const;
    void addWalls(MapPoint p, const Canyons& canyons, Ground& ground) const;

    // What stands on a canyon's floor, `floorKm` above the datum; valles_marineris_floors.cpp.
    void addFloor(MapPoint p, const Canyons& canyons, double floorKm, Ground& ground) const;
    void addLandslides(MapPoint p, double floorKm, double depthKm, Ground& ground) const;
    void addChaos(MapPoint p, const Canyons& canyons, double floorKm, Ground& ground) const;
    void addDeposits(MapPoint p, const Canyons& canyons, double floorKm, Ground& ground) const;
    void addMounds(MapPoint p, double floorKm, Ground& ground) const;
    double dunesAt(MapPoint p) const;

    VallesMarinerisPlateau m_plateau;
    Noise m_noise{0x7a11e5};
};

} // namespace velmora
