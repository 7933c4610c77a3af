#include "bodies/valles_marineris_map.h"

namespace velmora {

// Courses west to east (or north to south), half-widths from rim to rim; then each one's depth,
// its share of landslides and the share of its floor under layered deposits. Where two troughs
// meet their courses overlap; the narrow walls left between Candor and Melas, and between
// Capri and Eos, are the divides of the maps.
const std::vector<Chasma>& vallesMarinerisChasmata()
{
    static const std::vector<Chasma> chasmata = {
        // Wide in the west where it leaves the maze, narrowing to its eastern end.
        {"Tithonium",
         {{-3.9, -94.0, 40},
          {-4.2, -91.5, 50},
          {-4.5, -88.5, 48},
          {-4.8, -85.5, 40},
          {-5.1, -82.5, 28},
          {-5.4, -80.0, 16},
          {-5.6, -78.8, 8}},
         6,
         0.35,
         0.1},
        {"Ius",
         {{-6.6, -94.5, 14},
          {-6.8, -92.5, 26},
          {-7.0, -90.0, 38},
          {-7.3, -87.0, 50},
          {-7.6, -84.0, 58},
          {-8.0, -81.0, 62},
          {-8.5, -78.5, 60},
          {-8.9, -77.0, 55}},
         8,
         0.45,
         0.15},
        // The branching side canyons of Louros Valles in the south wall of Ius Chasma.
        {"Louros Valles", {{-8.0, -86.6, 7}, {-8.9, -86.8, 6}, {-9.8, -86.4, 4}}, 3, 0, 0},
        {"Louros Valles", {{-8.2, -84.4, 7}, {-9.2, -84.6, 6}, {-10.1, -85.2, 4}}, 3, 0, 0},
        {"Louros Valles", {{-8.5, -82.4, 7}, {-9.5, -82.1, 5}, {-10.3, -82.5, 3}}, 3, 0, 0},
        {"Melas",
         {{-8.9, -77.5, 58},
          {-9.6, -75.5, 88},
          {-10.2, -73.0, 125},
          {-10.6, -70.5, 120},
          {-11.2, -68.5, 92},
          {-11.8, -66.5, 62}},
         8.5,
         0.4,
         0.35},
        {"Candor",
         {{-5.6, -78.0, 45},
          {-5.9, -76.5, 92},
          {-6.1, -74.5, 100},
          {-6.5, -72.5, 100},
          {-7.0, -70.0, 85},
          {-7.5, -67.5, 70},
          {-8.0, -65.7, 40}},
         7.5,
         0.2,
         0.6},
        // East Candor opens south into Melas.
        {"Candor", {{-7.6, -70.2, 42}, {-9.6, -69.6, 48}}, 7.5, 0.2, 0.6},
        {"Ophir",
         {{-3.4, -76.8, 32},
          {-3.6, -75.0, 62},
          {-3.9, -72.5, 72},
          {-4.3, -70.2, 58},
          {-4.8, -68.8, 32}},
         7,
         0.4,
         0.5},
        {"Hebes",
         {{-0.9, -79.0, 18}, {-0.9, -77.5, 52}, {-1.1, -75.5, 52}, {-1.3, -73.6, 18}},
         7.5,
         0.3,
         0.3},
        {"Echus",
         {{2.6, -82.2, 22}, {1.6, -82.0, 30}, {0.2, -81.8, 24}, {-0.6, -81.6, 12}},
         4,
         0,
         0},
        {"Juventae",
         {{-1.5, -62.2, 34}, {-2.7, -61.8, 54}, {-4.5, -61.6, 52}, {-6.2, -62.0, 30}},
         5,
         0.3,
         0.35},
        {"Coprates",
         {{-11.8, -67.5, 45},
          {-12.6, -65.0, 50},
          {-13.2, -61.5, 50},
          {-13.5, -58.5, 48},
          {-13.8, -56.0, 52},
          {-14.1, -53.5, 58}},
         8,
         0.45,
         0.1},
        {"Ganges",
         {{-7.2, -52.5, 22},
          {-7.6, -50.5, 52},
          {-7.9, -48.3, 66},
          {-8.2, -46.0, 56},
          {-8.4, -44.0, 36}},
         5.5,
         0.4,
         0.35},
        {"Capri",
         {{-13.6, -53.0, 45},
          {-12.0, -49.0, 55},
          {-10.2, -45.5, 60},
          {-8.7, -43.0, 65},
          {-7.3, -40.0, 80},
          {-6.3, -37.0, 90},
          {-5.6, -34.0, 95}},
         5,
         0.25,
         0.25},
        {"Eos",
         {{-14.3, -53.0, 45},
          {-13.8, -49.0, 55},
          {-13.0, -45.0, 60},
          {-12.3, -41.0, 70},
          {-11.8, -37.5, 80},
          {-11.6, -34.0, 90}},
         5,
         0.25,
         0.25},
    };
    return chasmata;
}

// Half-widths here are the ridges' own.
const std::vector<FloorRidge>& vallesMarinerisFloorRidges()
{
    static const std::vector<FloorRidge> ridges = {
        {"Geryon Montes",
         {{-7.3, -86.5, 6}, {-7.6, -84.0, 10}, {-8.0, -81.5, 10}, {-8.4, -79.5, 6}},
         5},
        {"Coprates Montes", {{-13.2, -61.0, 5}, {-13.5, -58.0, 6}, {-13.7, -56.5, 4}}, 2.5},
    };
    return ridges;
}

// The light-toned mounds that rise from the floors of the central troughs, some nearly to the
// rims: Ceti Mensa in west Candor, the mesa in the middle of Hebes, the deposits of Ophir,
// east Candor, Melas, Juventae and Ganges.
const std::vector<LayeredMound>& vallesMarinerisMounds()
{
    static const std::vector<LayeredMound> mounds = {
        {"Ceti Mensa", -5.7, -76.5, 70, 38, 80, 6},  {"Candor Mensa", -6.6, -73.2, 75, 45, 70, 6.5},
        {"Ophir Mensa", -3.9, -72.6, 80, 32, 85, 6}, {"Hebes Mensa", -1.0, -76.3, 65, 25, 88, 5.5},
        {"East Candor", -7.4, -68.6, 55, 30, 65, 4}, {"Melas", -9.7, -74.5, 60, 28, 75, 4},
        {"Juventae", -4.6, -61.6, 30, 12, 10, 2.5},  {"Ganges Mensa", -7.7, -48.6, 45, 22, 80, 3.5},
    };
    return mounds;
}

const std::vector<DuneField>& vallesMarinerisDunes()
{
    static const std::vector<DuneField> dunes = {
        {-11.4, -71.5, 70, 35}, // the south of Melas
        {-13.1, -62.5, 55, 22}, // Coprates
        {-13.7, -56.8, 45, 20}, // Coprates
        {-8.4, -46.5, 40, 25},  // Ganges
        {-3.0, -61.8, 22, 40},  // Juventae
        {-7.6, -89.0, 45, 15},  // Ius
        {-12.8, -43.0, 50, 25}, // Eos
    };
    return dunes;
}

const std::vector<ChaosArea>& vallesMarinerisChaos()
{
    static const std::vector<ChaosArea> chaos = {
        {"Aurorae Chaos", -8.2, -35.0, 4.5, 5, 50, 3.5},
        {"Hydraotes Chaos", 1.0, -35.2, 3, 3, 45, 3},
        {"Eos Chaos", -15.8, -46.9, 2.6, 4, 45, 2.5},
    };
    return chaos;
}

const std::vector<Catena>& vallesMarinerisCatenae()
{
    static const std::vector<Catena> catenae = {
        {"Tithoniae Catenae", -2.6, -91.0, -3.2, -83.0, 9, 3},
        {"Coprates Catena", -15.0, -60.5, -14.8, -54.0, 9, 3.5},
    };
    return catenae;
}

} // namespace velmora
