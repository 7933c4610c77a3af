#include "bodies/moon_near_side.h"

namespace velmora {
namespace {

// Shores traced from the craters and ranges that stand on them. Plains that meet overlap a
// little, so their straits stay open.

// Imbrium's round basin: the Alps and the foot of Plato on the north, the Caucasus on the east,
// the Apennine front on the south-east, the Carpathians on the south; on the west it opens into
// Procellarum. Sinus Iridum, the bay under the Jura arc, is drawn on its own.
constexpr Selenographic imbrium[] = {
    {46.8, -25.5}, {47.8, -22.0}, {47.0, -18.0}, {46.3, -14.0}, {47.3, -11.5}, {48.6, -9.5},
    {47.6, -7.0},  {46.5, -4.0},  {45.0, -1.5},  {43.5, 0.5},   {41.8, 2.5},   {40.5, 4.5},
    {38.5, 6.0},   {36.0, 7.0},   {33.5, 6.8},   {30.8, 7.5},   {29.0, 4.0},   {27.5, 1.0},
    {26.0, -0.8},  {24.0, -2.0},  {22.0, -3.6},  {20.0, -5.3},  {18.0, -7.0},  {16.5, -9.0},
    {15.6, -11.3}, {16.6, -14.0}, {17.3, -17.0}, {17.2, -20.0}, {16.8, -23.0}, {17.0, -26.0},
    {17.0, -29.0}, {17.5, -32.0}, {20.0, -34.5}, {23.5, -36.5}, {27.5, -37.5}, {31.5, -38.0},
    {35.0, -37.5}, {38.5, -36.0}, {40.3, -33.4}, {42.5, -30.5}, {44.5, -27.5},
};
constexpr Selenographic sinusIridum[] = {
    {40.3, -33.4}, {42.2, -36.5}, {44.8, -37.6}, {47.2, -36.0}, {48.6, -32.8},
    {48.6, -29.0}, {47.6, -26.5}, {46.8, -25.5}, {44.0, -28.0}, {42.0, -31.0},
};
constexpr Selenographic procellarum[] = {
    {38.5, -38.5}, {41.5, -41.0}, {44.5, -44.5}, {46.5, -48.0},  {48.0, -53.0},  {48.5, -58.0},
    {47.5, -63.0}, {45.0, -66.5}, {42.0, -68.5}, {38.0, -70.0},  {34.0, -69.5},  {31.0, -68.0},
    {28.0, -69.5}, {25.0, -71.0}, {21.5, -72.5}, {18.0, -72.0},  {15.0, -72.5},  {12.0, -71.5},
    {9.0, -69.5},  {6.5, -67.0},  {3.5, -65.0},  {1.0, -63.0},   {-2.0, -60.5},  {-4.5, -57.5},
    {-7.0, -54.5}, {-8.5, -51.5}, {-9.0, -48.0}, {-10.5, -45.0}, {-12.5, -43.0}, {-11.0, -40.0},
    {-8.5, -38.5}, {-6.5, -35.5}, {-5.5, -32.0}, {-4.0, -29.0},  {-1.0, -31.0},  {3.0, -33.5},
    {7.0, -36.0},  {11.0, -35.5}, {14.0, -33.5}, {17.0, -31.0},  {20.0, -32.0},  {24.0, -33.0},
    {28.0, -34.0}, {32.0, -35.0}, {35.5, -35.5},
};
constexpr Selenographic sinusRoris[] = {
    {44.5, -44.5}, {47.0, -42.0}, {50.0, -42.0}, {53.5, -44.0}, {56.5, -48.0}, {58.0, -55.0},
    {57.0, -62.0}, {54.0, -65.0}, {50.5, -63.0}, {48.0, -58.0}, {46.5, -50.0},
};
// A thin band north of the Alps and the Jura, from Sinus Roris to north of Lacus Mortis.
constexpr Selenographic frigoris[] = {
    {57.5, -48.0}, {58.0, -43.0}, {59.5, -38.0}, {59.0, -33.0}, {60.5, -28.0}, {60.0, -23.0},
    {59.0, -19.0}, {60.0, -14.0}, {59.0, -9.0},  {60.5, -4.0},  {60.0, 1.0},   {61.5, 6.0},
    {60.5, 11.0},  {61.5, 16.0},  {60.5, 21.0},  {61.0, 25.0},  {59.5, 30.0},  {59.0, 35.0},
    {57.5, 39.0},  {56.5, 44.0},  {55.0, 46.0},  {54.0, 42.0},  {54.5, 37.0},  {53.5, 33.0},
    {54.0, 28.0},  {53.0, 24.0},  {53.0, 19.0},  {54.0, 14.0},  {54.5, 9.0},   {55.5, 4.0},
    {54.5, 0.0},   {54.3, -6.0},  {55.0, -10.0}, {54.5, -14.0}, {55.0, -19.0}, {54.0, -23.0},
    {53.5, -28.0}, {53.0, -32.0}, {52.5, -37.0}, {51.5, -40.5}, {52.5, -44.0},
};
// Mare Insularum round Copernicus, with Sinus Aestuum to its east.
constexpr Selenographic insularum[] = {
    {13.8, -12.5}, {13.0, -9.0},  {12.5, -6.5},  {11.5, -4.5},  {8.0, -4.8},   {6.0, -7.0},
    {4.0, -10.5},  {2.0, -12.5},  {-0.5, -15.5}, {-2.5, -19.5}, {-3.5, -24.5}, {-4.0, -29.0},
    {-1.5, -32.0}, {2.0, -34.5},  {6.0, -37.0},  {10.0, -36.5}, {13.5, -33.5}, {15.5, -31.0},
    {14.0, -28.0}, {13.2, -24.0}, {13.5, -19.0}, {13.8, -15.0},
};
constexpr Selenographic cognitum[] = {
    {-2.0, -24.0},  {-4.0, -20.0},  {-8.0, -19.0},  {-12.0, -17.0},
    {-15.0, -21.0}, {-14.0, -27.0}, {-10.0, -30.0}, {-5.0, -29.0},
};
constexpr Selenographic nubium[] = {
    {-10.0, -19.5}, {-9.5, -16.5},  {-10.8, -13.5}, {-10.5, -10.5}, {-12.0, -8.5},  {-14.5, -6.2},
    {-17.5, -5.8},  {-20.0, -4.8},  {-23.0, -6.0},  {-25.5, -6.5},  {-27.5, -9.0},  {-29.0, -11.5},
    {-30.5, -13.5}, {-30.0, -16.5}, {-30.8, -19.0}, {-29.5, -22.5}, {-30.0, -25.5}, {-28.2, -28.0},
    {-25.0, -28.5}, {-22.5, -27.0}, {-19.5, -27.5}, {-16.5, -26.0}, {-14.0, -23.5}, {-12.0, -21.5},
};
constexpr Selenographic epidemiarum[] = {
    {-29.5, -25.0}, {-30.5, -30.0}, {-32.0, -34.5}, {-34.5, -33.5},
    {-35.0, -29.0}, {-34.0, -25.0}, {-31.5, -23.0},
};
constexpr Selenographic humorum[] = {
    {-17.5, -39.0}, {-18.5, -34.5}, {-20.0, -32.5}, {-23.0, -31.5}, {-27.0, -32.0}, {-30.0, -34.5},
    {-31.0, -38.0}, {-30.5, -41.5}, {-28.0, -44.0}, {-25.0, -45.0}, {-21.5, -44.5}, {-19.5, -42.5},
};
constexpr Selenographic vaporum[] = {
    {17.5, 1.0}, {16.5, 4.0}, {15.5, 6.5},  {14.5, 8.5},  {12.0, 8.8},  {10.5, 7.5},  {9.5, 5.5},
    {10.5, 3.5}, {9.0, 1.5},  {10.0, -1.0}, {12.5, -1.5}, {14.0, -3.0}, {16.0, -2.0},
};
constexpr Selenographic sinusMedii[] = {
    {5.0, -3.5}, {4.0, -0.5}, {5.5, 2.5},   {4.5, 5.5},  {2.0, 7.0},  {0.5, 5.0},
    {-1.5, 3.5}, {-1.0, 0.5}, {-2.0, -2.0}, {1.0, -4.0}, {3.0, -5.0},
};
// Serenitatis, nearly round, with Montes Haemus on its south-west and Posidonius on its east.
constexpr Selenographic serenitatis[] = {
    {38.4, 14.5}, {38.6, 18.0}, {37.8, 21.5}, {36.5, 24.8}, {34.8, 27.5}, {32.8, 29.2},
    {30.5, 29.6}, {28.0, 30.6}, {25.5, 31.2}, {23.0, 30.8}, {20.5, 29.6}, {18.3, 27.5},
    {16.5, 24.5}, {16.0, 21.5}, {16.4, 18.0}, {16.9, 14.5}, {18.2, 11.5}, {20.3, 9.3},
    {23.0, 8.2},  {26.0, 7.4},  {29.0, 7.0},  {32.0, 7.8},  {34.8, 9.5},  {37.0, 11.8},
};
constexpr Selenographic tranquillitatis[] = {
    {18.0, 21.5},  {16.0, 19.5}, {13.5, 18.5}, {11.0, 17.5}, {8.0, 18.2},  {5.0, 19.5},
    {3.0, 19.5},   {0.5, 21.5},  {-2.0, 24.0}, {-4.5, 26.0}, {-7.0, 26.5}, {-8.5, 27.5},
    {-10.0, 28.5}, {-6.5, 29.5}, {-3.5, 30.5}, {-2.0, 33.0}, {0.0, 36.0},  {0.5, 40.0},
    {2.0, 43.0},   {3.0, 47.5},  {6.0, 46.5},  {9.0, 44.5},  {11.5, 43.0}, {13.0, 40.5},
    {15.5, 40.0},  {18.5, 40.5}, {20.0, 38.0}, {18.5, 35.0}, {18.5, 32.0}, {17.5, 29.0},
    {18.5, 26.5},  {18.0, 24.0},
};
constexpr Selenographic crisium[] = {
    {24.0, 57.0}, {23.5, 61.5}, {21.5, 65.5}, {18.0, 68.5}, {14.0, 69.0},
    {12.5, 66.0}, {10.5, 66.5}, {9.5, 62.0},  {10.0, 56.5}, {11.5, 52.5},
    {14.0, 50.5}, {17.5, 50.0}, {20.5, 51.5}, {23.0, 54.0},
};
constexpr Selenographic fecunditatis[] = {
    {5.0, 45.5},   {4.0, 48.0},   {2.5, 50.0},   {1.5, 53.0},   {0.0, 56.0},   {-3.0, 58.0},
    {-6.0, 58.5},  {-9.0, 58.3},  {-12.0, 58.0}, {-15.0, 58.0}, {-17.5, 56.0}, {-20.0, 53.5},
    {-20.5, 50.5}, {-18.5, 48.5}, {-16.0, 47.5}, {-13.5, 46.0}, {-11.0, 44.0}, {-8.5, 43.5},
    {-5.5, 42.5},  {-2.5, 42.0},  {0.0, 43.0},   {2.0, 44.0},
};
// Nectaris, round, with the flooded half of Fracastorius on its south; Sinus Asperitatis joins it
// to Tranquillitatis past Theophilus.
constexpr Selenographic nectaris[] = {
    {-9.8, 33.0},  {-9.9, 36.5},  {-11.3, 39.4}, {-13.5, 41.0}, {-16.3, 41.2}, {-18.8, 39.8},
    {-20.4, 37.2}, {-22.3, 35.2}, {-22.6, 32.6}, {-20.6, 31.2}, {-18.2, 30.0}, {-15.5, 29.6},
    {-12.8, 29.8}, {-10.5, 29.0}, {-8.0, 28.0},  {-8.6, 31.0},
};
constexpr Selenographic lacusSomniorum[] = {
    {33.5, 28.5}, {35.0, 33.0}, {38.5, 36.0}, {41.5, 34.0}, {41.0, 29.0}, {38.0, 26.0},
};
constexpr Selenographic lacusMortis[] = {
    {44.5, 24.0}, {46.5, 24.8}, {47.3, 28.0}, {45.5, 30.5}, {43.3, 29.5}, {43.2, 26.0},
};
constexpr Selenographic palusSomni[] = {
    {12.5, 42.5}, {17.0, 42.0}, {18.0, 46.0}, {15.0, 48.5}, {11.5, 46.5},
};
constexpr Selenographic anguis[] = {
    {21.0, 65.5},
    {24.5, 66.0},
    {25.0, 70.0},
    {21.5, 70.5},
};
constexpr Selenographic undarum[] = {
    {4.5, 66.0}, {8.5, 66.5}, {9.0, 70.5}, {5.0, 71.5}, {3.5, 68.5},
};
constexpr Selenographic spumans[] = {
    {-0.5, 63.5},
    {2.5, 63.5},
    {2.8, 66.5},
    {-0.3, 66.8},
};
constexpr Selenographic marginis[] = {
    {9.0, 81.0}, {17.0, 82.0}, {19.0, 88.0}, {16.0, 90.0}, {8.0, 88.0},
};
constexpr Selenographic smythii[] = {
    {-4.0, 84.5},
    {5.5, 84.0},
    {7.0, 90.0},
    {-5.0, 90.0},
};
constexpr Selenographic humboldtianum[] = {
    {53.0, 77.0}, {59.0, 76.0}, {61.0, 82.0}, {57.0, 88.0}, {52.5, 85.0},
};
constexpr Selenographic australe[] = {
    {-35.0, 82.0}, {-40.0, 78.0}, {-47.0, 81.0}, {-48.0, 90.0}, {-33.0, 90.0},
};
// On the west limb, the inner ring of the Orientale basin.
constexpr Selenographic lacusVeris[] = {
    {-13.0, -84.0}, {-15.5, -85.0}, {-20.0, -87.5}, {-19.5, -89.5}, {-14.0, -87.0},
};

constexpr Plain plains[] = {
    {procellarum, 0.82, 0.4, 1, 0.5},   {sinusRoris, 0.7, 0.2, 0.6, 0.6},
    {imbrium, 0.7, 0.2, 0.5, 0.2},      {sinusIridum, 0.68, 0.1, 0.3, 0.1},
    {frigoris, 0.4, 0, 0.5, 0.4},       {insularum, 0.66, 0.2, 0.5, 0.5},
    {cognitum, 0.66, 0.2, 0.4, 0.4},    {nubium, 0.58, 0.1, 0.4, 0.6},
    {epidemiarum, 0.55, 0, 0.3, 0.6},   {humorum, 0.8, 0.3, 0.3, 0.15},
    {vaporum, 0.78, 0.1, 0.3, 0.5},     {sinusMedii, 0.3, 0, 0.3, 0.8},
    {serenitatis, 0.86, 0.1, 0.3, 0.1}, {tranquillitatis, 0.95, 1, 0.5, 0.25},
    {crisium, 0.86, 0.4, 0.3, 0.05},    {fecunditatis, 0.76, 0.4, 0.4, 0.35},
    {nectaris, 0.68, 0.2, 0.3, 0.3},    {lacusSomniorum, 0.5, 0, 0.3, 0.7},
    {lacusMortis, 0.5, 0, 0.2, 0.5},    {palusSomni, 0.3, 0, 0.2, 0.8},
    {anguis, 0.7, 0.2, 0.2, 0.5},       {undarum, 0.72, 0.2, 0.2, 0.5},
    {spumans, 0.72, 0.2, 0.2, 0.5},     {marginis, 0.62, 0.1, 0.3, 0.6},
    {smythii, 0.7, 0.1, 0.3, 0.5},      {humboldtianum, 0.62, 0.1, 0.3, 0.5},
    {australe, 0.55, 0, 0.5, 0.8},      {lacusVeris, 0.6, 0, 0.2, 0.5},
};

// The Carpathian, Riphaeus and Fra Mauro hills, and the Aristarchus plateau, which its mantle
// of dark ash greys.
constexpr Selenographic aristarchusPlateau[] = {
    {22.0, -46.5}, {24.5, -44.5}, {27.0, -45.5}, {28.5, -49.0},
    {27.5, -53.0}, {25.0, -54.5}, {22.5, -52.5}, {21.5, -49.0},
};
constexpr Selenographic harbinger[] = {
    {25.5, -40.5}, {27.8, -40.0}, {28.5, -42.0}, {26.5, -43.0}, {25.0, -42.0},
};
constexpr Selenographic carpatus[] = {
    {15.0, -31.0}, {16.2, -28.0}, {16.5, -24.0}, {16.8, -20.0}, {16.5, -16.5},
    {15.0, -15.5}, {14.0, -18.0}, {13.6, -22.0}, {13.8, -26.5}, {14.2, -29.5},
};
constexpr Selenographic riphaeus[] = {
    {-5.0, -27.0}, {-7.0, -27.0}, {-10.0, -28.5}, {-11.0, -27.8}, {-8.0, -26.0},
};
constexpr Selenographic fraMauro[] = {
    {-1.5, -14.5}, {-3.0, -18.5}, {-6.5, -19.5}, {-9.5, -17.0}, {-8.0, -13.5}, {-4.0, -12.5},
};

constexpr Island islands[] = {
    {aristarchusPlateau, 0.45}, {harbinger, 0.6}, {carpatus, 0.8},
    {riphaeus, 0.75},           {fraMauro, 0.45},
};

// The dark lava of flooded floors, and the paler grey of old walled plains, which shows through
// the full Moon's glare.
constexpr CraterFloor craterFloors[] = {
    {-5.2, -68.6, 2.4, 1, 1.0},     // Grimaldi
    {-2.5, -74.6, 1.4, 1, 0.85},    // Riccioli, its dark northern floor
    {51.6, -9.4, 1.5, 1, 0.9},      // Plato
    {-13.8, -50.1, 0.7, 1, 0.95},   // Billy
    {-16.7, -66.8, 0.7, 1, 0.9},    // Crüger
    {53.9, 57.0, 1.8, 1, 0.8},      // Endymion
    {-49.6, -60.2, 1.3, 1, 0.45},   // Wargentin
    {-45.5, -53.0, 1.3, 1, 0.4},    // Schickard, its dark southern floor
    {9.0, 15.4, 1.2, 0.75, 0.4},    // Julius Caesar
    {9.8, 11.1, 0.7, 0.85, 0.45},   // Boscovich
    {29.7, -4.0, 1.35, 1, 0.55},    // Archimedes
    {-9.3, -1.9, 2.4, 0.21, 0.4},   // Ptolemaeus
    {-13.4, -2.8, 1.7, 0.15, 0.4},  // Alphonsus
    {-11.2, 4.1, 2.0, 0.15, 0.3},   // Albategnius
    {-5.1, 5.2, 2.3, 0.18, 0.3},    // Hipparchus
    {-33.1, -6.0, 3.6, 0.12, 0.3},  // Deslandres
    {-29.8, -13.5, 1.5, 0.24, 0.4}, // Pitatus
    {-58.4, -14.4, 3.6, 0.12, 0.3}, // Clavius
    {-50.5, -6.3, 2.5, 0.09, 0.3},  // Maginus
    {-49.6, -21.7, 2.3, 0.09, 0.3}, // Longomontanus
    {-33.1, 0.7, 2.0, 0.12, 0.3},   // Walter
    {-41.1, 6.0, 2.1, 0.12, 0.3},   // Stöfler
    {-44.9, 41.5, 3.0, 0.09, 0.3},  // Janssen
    {-25.1, 60.4, 2.7, 0.12, 0.35}, // Petavius
    {-16.3, 61.6, 2.3, 0.12, 0.35}, // Vendelinus
    {-36.0, 60.6, 2.0, 0.12, 0.3},  // Furnerius
    {-44.3, -55.3, 3.5, 0.15, 0.3}, // Schickard
    {-51.8, -39.0, 2.6, 0.12, 0.3}, // Schiller
    {27.7, 56.0, 2.0, 0.21, 0.45},  // Cleomedes
    {46.7, 44.4, 1.4, 0.15, 0.35},  // Atlas
    {35.7, 79.0, 2.8, 0.18, 0.4},   // Gauss
    {2.2, -67.6, 1.9, 0.18, 0.4},   // Hevelius
};

constexpr IslandCrater islandCraters[] = {
    {9.6, -20.1, 1.6},   // Copernicus
    {14.5, -11.3, 1.0},  // Eratosthenes
    {8.1, -38.0, 0.5},   // Kepler
    {23.7, -47.4, 0.6},  // Aristarchus
    {-17.6, -40.1, 1.6}, // Gassendi
    {31.8, 29.9, 1.3},   // Posidonius
    {26.7, -13.1, 0.5},  // Timocharis
};

// The paler middle of Serenitatis within its dark border.
constexpr Selenographic serenitatisMiddle[] = {
    {35.0, 15.5}, {35.0, 20.5}, {33.0, 24.5}, {29.0, 26.0}, {24.5, 26.0}, {21.5, 23.5},
    {21.0, 19.0}, {22.0, 14.5}, {25.0, 12.0}, {29.0, 11.2}, {32.5, 12.2},
};
// The older lavas of northern and eastern Imbrium, paled further by the rays of Aristillus and
// Autolycus.
constexpr Selenographic imbriumNorthEast[] = {
    {47.0, -20.0}, {47.0, -5.0},  {42.0, 2.0},   {35.0, 5.0},   {28.0, 2.0},
    {24.0, -3.0},  {30.0, -12.0}, {38.0, -18.0}, {43.0, -24.0},
};
// The young dark flows that run from near Euler into the middle of Imbrium.
constexpr Selenographic imbriumYoungFlows[] = {
    {18.0, -33.0}, {22.0, -36.0}, {28.0, -35.0}, {33.0, -28.0}, {35.0, -20.0},
    {31.0, -15.0}, {26.0, -17.0}, {21.0, -24.0}, {17.0, -28.0},
};
// The dark blue lavas of western Procellarum, from the Aristarchus plateau past Marius to Reiner.
constexpr Selenographic procellarumWest[] = {
    {5.0, -45.0},  {12.0, -42.0}, {20.0, -44.0}, {30.0, -55.0},
    {25.0, -62.0}, {15.0, -62.0}, {6.0, -58.0},  {2.0, -52.0},
};
// The paler ground round the Marius hills and in northern Procellarum.
constexpr Selenographic mariusHills[] = {
    {10.0, -53.0}, {14.5, -51.0}, {17.5, -55.0}, {16.0, -60.0}, {11.5, -60.0},
};
constexpr Selenographic procellarumNorth[] = {
    {33.0, -57.0}, {40.0, -54.0}, {45.0, -58.0}, {42.0, -66.0}, {35.0, -67.0}, {31.0, -63.0},
};
// The dark pyroclastic mantles: the ash of fire fountains on the plains' edges.
constexpr Selenographic sulpiciusGallus[] = {
    {18.5, 8.5}, {21.5, 9.0}, {22.0, 11.5}, {19.5, 12.5}, {18.0, 10.5},
};
constexpr Selenographic taurusLittrow[] = {
    {18.0, 28.5}, {21.5, 28.5}, {23.0, 31.5}, {20.0, 32.5}, {18.0, 31.0},
};
constexpr Selenographic rimaBode[] = {
    {10.5, -5.5},
    {14.0, -5.5},
    {14.0, -2.0},
    {11.0, -1.0},
};
constexpr Selenographic aestuumMantle[] = {
    {3.5, -11.0},
    {7.5, -11.5},
    {8.5, -6.5},
    {5.0, -5.5},
};

constexpr ToneUnit toneUnits[] = {
    {serenitatisMiddle, 0.55, 0, 0.3},   {imbriumNorthEast, 0.6, 0.05, 0.4},
    {imbriumYoungFlows, 0.88, 0.6, 0.6}, {procellarumWest, 0.9, 0.7, 0.8},
    {mariusHills, 0.62, 0.2, 1},         {procellarumNorth, 0.66, 0.2, 1},
    {sulpiciusGallus, 1.0, 0.3, 0.1},    {taurusLittrow, 1.0, 0.3, 0.1},
    {rimaBode, 1.0, 0.2, 0.1},           {aestuumMantle, 1.0, 0.2, 0.1},
};

} // namespace

std::span<const Plain> nearSidePlains()
{
    return plains;
}

std::span<const Island> nearSideIslands()
{
    return islands;
}

std::span<const CraterFloor> nearSideCraterFloors()
{
    return craterFloors;
}

std::span<const IslandCrater> nearSideIslandCraters()
{
    return islandCraters;
}

std::span<const ToneUnit> nearSideToneUnits()
{
    return toneUnits;
}

} // namespace velmora
