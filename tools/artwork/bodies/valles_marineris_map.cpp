#include "bodies/valles_marineris.h"

namespace velmora {

// Courses from the Viking maps: latitude, longitude east (so negative to the west) and the
// half-width in km, west to east. Where two troughs meet their courses overlap.
const std::vector<Chasma>& vallesMarinerisChasmata()
{
    static const std::vector<Chasma> chasmata = {
        {"Tithonium",
         {{-4.3, -95.5, 20}, {-4.5, -91, 30}, {-4.8, -86, 38}, {-5.2, -82, 34}, {-5.5, -79.5, 26}},
         5.5,
         0.2},
        {"Ius",
         {{-6.8, -94.5, 22},
          {-7.0, -91, 40},
          {-7.3, -87, 56},
          {-7.7, -83, 66},
          {-8.3, -79.5, 72},
          {-9.0, -77.5, 66}},
         7,
         0},
        // The branching side canyons of Louros Valles in the south wall of Ius Chasma.
        {"Louros Valles", {{-8.0, -86.5, 7}, {-9.0, -86.8, 6}, {-10.0, -86.4, 4}}, 3, 0},
        {"Louros Valles", {{-8.3, -84.4, 7}, {-9.3, -84.6, 6}, {-10.2, -85.2, 4}}, 3, 0},
        {"Louros Valles", {{-8.6, -82.5, 7}, {-9.6, -82.2, 5}, {-10.4, -82.6, 3}}, 3, 0},
        {"Louros Valles", {{-8.9, -80.6, 6}, {-9.9, -80.9, 4}}, 2.5, 0},
        {"Melas",
         {{-9.0, -77.5, 83},
          {-9.7, -74.5, 124},
          {-10.4, -71.5, 138},
          {-11.2, -68.5, 117},
          {-11.8, -66.5, 83}},
         8,
         0.35},
        {"Candor",
         {{-5.4, -77.8, 70},
          {-5.9, -75.5, 108},
          {-6.3, -72.5, 115},
          {-6.8, -69.5, 101},
          {-7.6, -67, 70},
          {-8.3, -65.5, 45}},
         7.5,
         0.6},
        // East Candor opens south into Melas.
        {"Candor", {{-7.6, -70, 50}, {-9.5, -69, 58}}, 7, 0.3},
        {"Ophir",
         {{-3.5, -76.8, 50},
          {-3.7, -74.8, 70},
          {-4.0, -72.3, 77},
          {-4.5, -69.8, 55},
          {-5.0, -68.8, 35}},
         7,
         0.6},
        {"Hebes",
         {{-0.8, -79, 25}, {-0.9, -77.3, 55}, {-1.1, -75.3, 53}, {-1.3, -73.6, 25}},
         7,
         0.2},
        {"Echus", {{4.8, -80.9, 40}, {3.2, -80.4, 48}, {1.5, -80, 44}, {0.3, -79.7, 28}}, 4, 0},
        {"Juventae",
         {{-1.6, -62.1, 38}, {-2.9, -61.7, 58}, {-4.9, -61.6, 55}, {-6.4, -62.1, 35}},
         5,
         0.5},
        {"Coprates",
         {{-11.8, -67, 50},
          {-12.4, -64, 57},
          {-13.0, -61, 57},
          {-13.6, -58, 53},
          {-14.0, -55.5, 61},
          {-14.1, -53.5, 66}},
         8,
         0},
        {"Gangis",
         {{-8.9, -53.2, 40},
          {-8.4, -50.8, 52},
          {-7.9, -48.2, 61},
          {-7.6, -45.8, 52},
          {-7.5, -43.8, 45}},
         5,
         0.5},
        {"Capri",
         {{-14.0, -53.5, 55},
          {-12.3, -49, 70},
          {-10.3, -45, 80},
          {-8.4, -41, 85},
          {-6.8, -37.5, 90},
          {-5.9, -34, 90}},
         5,
         0.1},
        {"Eos",
         {{-14.2, -53.5, 50},
          {-13.6, -49, 60},
          {-12.7, -44, 70},
          {-11.8, -39.5, 80},
          {-11.3, -34, 80}},
         5,
         0.1},
    };
    return chasmata;
}

// Half-widths here are the ridges' own.
const std::vector<FloorRidge>& vallesMarinerisRidges()
{
    static const std::vector<FloorRidge> ridges = {
        {"Geryon Montes",
         {{-7.2, -87.5, 8}, {-7.5, -84.5, 11}, {-7.9, -81.5, 10}, {-8.3, -79.8, 6}},
         4.5},
        {"Hebes Mensa", {{-1.0, -76.9, 12}, {-1.15, -75.6, 12}}, 5},
    };
    return ridges;
}

const std::vector<BrokenGround>& vallesMarinerisBrokenGround()
{
    static const std::vector<BrokenGround> broken = {
        {"Noctis Labyrinthus", -7, -100, 6.5, 9, 90, 5, 0},
        {"Aurorae Chaos", -8.5, -35, 5, 6, 28, 2, 2.5},
        {"Hydraotes Chaos", 1, -35, 3, 3, 25, 2, 2.5},
        {"Eos Chaos", -15.5, -45, 3.5, 4.5, 25, 1.5, 2},
    };
    return broken;
}

} // namespace velmora
