#include "bodies/moon_maria.h"

#include "render/blur.h"
#include "render/colour.h"
#include "render/tangent_frame.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <QPainter>
#include <QPainterPath>

namespace velmora {
namespace {

struct Selenographic {
    double latitude;
    double longitude; // east of the mean centre of the near side
};

// Shores in order round each plain, in degrees, traced from the craters and ranges that stand on
// them. Plains that meet overlap a little, so their straits stay open.
constexpr Selenographic imbrium[] = {
    {46.8, -25.5}, {47.6, -20.5}, {47.3, -15.5}, {47.8, -12.0}, {48.6, -9.5},  {47.5, -6.0},
    {46.5, -3.0},  {45.5, 0.0},   {44.0, 2.0},   {42.0, 3.8},   {40.0, 5.0},   {37.5, 6.5},
    {34.5, 7.0},   {31.5, 8.0},   {29.5, 6.5},   {28.5, 4.5},   {26.5, 3.8},   {24.5, 2.5},
    {22.5, 0.5},   {20.5, -2.0},  {18.5, -4.5},  {17.0, -7.0},  {15.8, -9.5},  {15.5, -12.5},
    {15.8, -15.0}, {15.5, -17.5}, {15.8, -20.0}, {16.0, -24.0}, {16.3, -28.0}, {17.0, -31.0},
    {19.0, -33.0}, {22.0, -35.0}, {26.0, -37.0}, {30.0, -37.0}, {34.0, -36.5}, {38.0, -36.0},
    {40.3, -34.5}, {42.5, -36.8}, {45.0, -37.3}, {47.0, -35.5}, {48.2, -32.0}, {47.9, -28.0},
};
constexpr Selenographic procellarum[] = {
    {40.0, -38.5},  {38.0, -42.0}, {41.0, -46.0}, {43.5, -49.0}, {46.0, -50.5},  {49.0, -50.0},
    {52.0, -54.0},  {53.0, -60.0}, {50.0, -64.0}, {47.0, -67.0}, {43.0, -69.0},  {39.0, -70.5},
    {35.0, -72.0},  {31.0, -71.0}, {28.0, -74.0}, {25.0, -78.0}, {21.0, -78.5},  {18.0, -75.0},
    {15.0, -72.5},  {12.0, -71.0}, {9.0, -69.5},  {6.0, -67.0},  {3.0, -64.5},   {0.0, -62.0},
    {-3.0, -59.5},  {-6.0, -57.0}, {-9.0, -54.5}, {-9.0, -49.0}, {-11.5, -46.0}, {-13.0, -43.0},
    {-11.5, -40.0}, {-9.0, -38.5}, {-8.5, -35.0}, {-8.0, -31.0}, {-5.0, -29.0},  {-1.0, -30.0},
    {3.0, -31.0},   {8.0, -31.0},  {12.0, -30.0}, {16.0, -30.0}, {20.0, -31.0},  {24.0, -32.0},
    {28.0, -32.0},  {33.0, -32.0}, {37.0, -33.0},
};
constexpr Selenographic sinusRoris[] = {
    {48.0, -47.0}, {53.0, -44.0}, {56.0, -49.0}, {57.5, -56.0},
    {56.0, -63.0}, {52.0, -64.0}, {49.0, -60.0}, {47.0, -54.0},
};
// Mare Insularum round Copernicus, with Sinus Aestuum to its east.
constexpr Selenographic insularum[] = {
    {15.8, -13.0}, {13.5, -10.5}, {13.5, -6.5},  {12.0, -4.0},  {9.5, -3.5},   {7.0, -4.5},
    {5.0, -7.0},   {4.0, -10.0},  {2.0, -13.0},  {0.5, -15.5},  {-1.0, -18.0}, {-2.5, -21.5},
    {-3.5, -25.5}, {-4.0, -29.0}, {-1.5, -32.5}, {2.0, -35.0},  {6.0, -37.5},  {10.0, -37.5},
    {13.3, -34.0}, {16.0, -31.0}, {16.5, -27.0}, {16.3, -23.0}, {16.3, -19.5}, {16.0, -16.5},
};
constexpr Selenographic cognitum[] = {
    {-2.0, -24.0},  {-4.0, -20.0},  {-8.0, -19.0},  {-12.0, -17.0},
    {-15.0, -21.0}, {-14.0, -27.0}, {-10.0, -30.0}, {-5.0, -29.0},
};
constexpr Selenographic nubium[] = {
    {-10.0, -9.0},  {-13.0, -6.5},  {-17.0, -5.5},  {-21.0, -5.0},  {-25.0, -6.0},  {-27.5, -8.5},
    {-29.0, -11.0}, {-30.5, -14.0}, {-30.0, -17.5}, {-28.5, -21.0}, {-29.5, -25.0}, {-28.0, -28.0},
    {-24.5, -28.5}, {-21.0, -27.0}, {-18.0, -28.0}, {-15.0, -25.0}, {-12.0, -19.0}, {-10.5, -14.0},
};
constexpr Selenographic epidemiarum[] = {
    {-29.5, -25.0}, {-30.5, -30.0}, {-32.0, -34.5}, {-34.5, -33.5},
    {-35.0, -29.0}, {-34.0, -25.0}, {-31.5, -23.0},
};
constexpr Selenographic humorum[] = {
    {-17.5, -39.0}, {-18.5, -34.5}, {-20.0, -32.5}, {-23.0, -31.5}, {-27.0, -32.0}, {-30.0, -34.5},
    {-31.0, -38.0}, {-30.5, -41.5}, {-28.0, -44.0}, {-25.0, -45.0}, {-21.5, -44.5}, {-19.5, -42.5},
};
constexpr Selenographic frigoris[] = {
    {57.5, -48.0}, {59.5, -38.0}, {60.5, -28.0}, {60.5, -18.0}, {59.0, -8.0},  {58.5, 2.0},
    {60.5, 10.0},  {61.5, 20.0},  {60.5, 30.0},  {58.5, 38.0},  {56.5, 45.0},  {55.0, 47.0},
    {53.5, 42.0},  {53.8, 34.0},  {53.5, 26.0},  {52.5, 21.0},  {53.5, 13.0},  {55.0, 6.0},
    {55.5, -2.0},  {55.0, -9.0},  {55.5, -16.0}, {55.0, -24.0}, {53.5, -32.0}, {52.5, -40.0},
    {53.0, -46.0}, {55.0, -50.0},
};
constexpr Selenographic serenitatis[] = {
    {30.5, 7.5},  {33.0, 9.5},  {36.5, 11.0}, {39.0, 13.0}, {40.0, 16.5},
    {39.5, 20.5}, {38.0, 24.0}, {35.5, 27.0}, {33.0, 29.0}, {31.0, 29.0},
    {28.5, 30.5}, {26.5, 31.0}, {24.5, 30.0}, {22.0, 30.5}, {20.0, 29.0},
    {18.0, 27.0}, {16.5, 24.5}, {17.0, 21.5}, {16.5, 18.0}, {17.0, 14.5},
    {18.5, 11.5}, {21.0, 9.5},  {24.0, 8.5},  {27.0, 8.0},  {29.0, 7.0},
};
constexpr Selenographic tranquillitatis[] = {
    {17.0, 21.5},  {16.0, 19.5}, {13.5, 18.5}, {11.0, 17.5}, {8.0, 18.2},  {5.0, 19.5},
    {3.0, 19.5},   {0.5, 21.5},  {-2.0, 24.0}, {-4.5, 26.0}, {-7.0, 26.5}, {-8.5, 27.5},
    {-10.0, 28.5}, {-6.5, 29.5}, {-3.5, 30.5}, {-2.0, 33.0}, {0.0, 36.0},  {0.5, 40.0},
    {2.0, 43.0},   {3.0, 47.5},  {6.0, 46.5},  {9.0, 44.5},  {11.5, 43.0}, {13.0, 40.5},
    {15.5, 40.0},  {18.5, 40.5}, {20.0, 38.0}, {18.5, 35.0}, {18.5, 32.0}, {17.5, 29.0},
    {17.5, 26.5},  {16.8, 24.0},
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
constexpr Selenographic nectaris[] = {
    {-10.5, 34.0}, {-11.0, 38.5}, {-13.5, 40.5}, {-17.0, 40.0}, {-19.5, 38.5},
    {-22.0, 35.0}, {-23.0, 32.5}, {-21.0, 30.5}, {-17.5, 30.5}, {-14.5, 31.0},
    {-12.5, 30.0}, {-9.5, 29.5},  {-7.5, 28.0},  {-8.5, 31.5},  {-9.8, 33.0},
};
constexpr Selenographic vaporum[] = {
    {19.0, 3.0}, {18.0, 6.5}, {16.0, 9.0}, {13.5, 8.5},  {10.5, 8.0},
    {8.5, 5.0},  {7.5, 1.5},  {9.5, -1.5}, {14.0, -3.5}, {17.0, -1.5},
};
constexpr Selenographic sinusMedii[] = {
    {5.5, -4.0}, {5.0, 1.0},  {6.5, 5.0},   {3.0, 8.0},
    {0.0, 7.0},  {-1.5, 4.0}, {-1.0, -1.0}, {1.0, -4.5},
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

// The darkest pyroclastic mantles: the ash of fire fountains on the plains' edges.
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

struct Plain {
    std::span<const Selenographic> shore;
    double darkness;
};

constexpr Plain plains[] = {
    {imbrium, 0.78},       {procellarum, 0.82},   {sinusRoris, 0.7},       {insularum, 0.72},
    {cognitum, 0.7},       {nubium, 0.6},         {epidemiarum, 0.55},     {humorum, 0.84},
    {frigoris, 0.5},       {serenitatis, 0.78},   {tranquillitatis, 0.95}, {crisium, 0.9},
    {fecunditatis, 0.78},  {nectaris, 0.68},      {vaporum, 0.82},         {sinusMedii, 0.45},
    {lacusSomniorum, 0.5}, {lacusMortis, 0.5},    {palusSomni, 0.3},       {anguis, 0.7},
    {undarum, 0.72},       {spumans, 0.72},       {marginis, 0.62},        {smythii, 0.7},
    {humboldtianum, 0.62}, {australe, 0.55},      {sulpiciusGallus, 0.98}, {taurusLittrow, 0.98},
    {rimaBode, 0.95},      {aestuumMantle, 0.97},
};

// Ground standing out of the plains, and how much of it is highland: the Carpathian, Riphaeus
// and Fra Mauro hills, and the Aristarchus plateau, which its mantle of dark ash greys.
constexpr Selenographic aristarchusPlateau[] = {
    {22.0, -46.5}, {24.5, -44.5}, {27.0, -45.5}, {28.5, -49.0},
    {27.5, -53.0}, {25.0, -54.5}, {22.5, -52.5}, {21.5, -49.0},
};
constexpr Selenographic carpatus[] = {
    {13.8, -29.0}, {14.8, -25.0}, {15.3, -20.0}, {14.8, -17.5}, {14.0, -19.0}, {13.8, -24.0},
};
constexpr Selenographic riphaeus[] = {
    {-5.0, -27.0}, {-7.0, -27.0}, {-10.0, -28.5}, {-11.0, -27.8}, {-8.0, -26.0},
};
constexpr Selenographic fraMauro[] = {
    {-1.5, -14.5}, {-3.0, -18.5}, {-6.5, -19.5}, {-9.5, -17.0}, {-8.0, -13.5}, {-4.0, -12.5},
};

struct Island {
    std::span<const Selenographic> shore;
    double highland;
};

constexpr Island islands[] = {
    {aristarchusPlateau, 0.5}, {carpatus, 0.45}, {riphaeus, 0.75}, {fraMauro, 0.45}};

// Crater floors, round on the sphere, radii in degrees of arc: the dark lava of flooded floors,
// and the paler grey of old walled plains, which shows through the full Moon's glare.
struct CraterFloor {
    double latitude;
    double longitude;
    double radius;
    double cover;
    double darkness;
};

constexpr CraterFloor craterFloors[] = {
    {-5.2, -68.6, 2.4, 1, 1.0},     // Grimaldi
    {-2.5, -74.6, 1.4, 1, 0.85},    // Riccioli, its dark northern floor
    {51.6, -9.4, 1.5, 1, 0.98},     // Plato
    {-13.8, -50.1, 0.7, 1, 0.95},   // Billy
    {-16.7, -66.8, 0.7, 1, 0.9},    // Crüger
    {53.9, 57.0, 1.8, 1, 0.8},      // Endymion
    {-49.6, -60.2, 1.3, 1, 0.45},   // Wargentin
    {-45.5, -53.0, 1.3, 1, 0.4},    // Schickard, its dark southern floor
    {9.0, 15.4, 1.2, 1, 0.4},       // Julius Caesar
    {9.8, 11.1, 0.7, 1, 0.45},      // Boscovich
    {29.7, -4.0, 1.35, 1, 0.6},     // Archimedes
    {-9.3, -1.9, 2.4, 0.35, 0.4},   // Ptolemaeus
    {-13.4, -2.8, 1.7, 0.25, 0.4},  // Alphonsus
    {-11.2, 4.1, 2.0, 0.25, 0.3},   // Albategnius
    {-5.1, 5.2, 2.3, 0.3, 0.3},     // Hipparchus
    {-33.1, -6.0, 3.6, 0.2, 0.3},   // Deslandres
    {-29.8, -13.5, 1.5, 0.4, 0.4},  // Pitatus
    {-58.4, -14.4, 3.6, 0.2, 0.3},  // Clavius
    {-50.5, -6.3, 2.5, 0.15, 0.3},  // Maginus
    {-49.6, -21.7, 2.3, 0.15, 0.3}, // Longomontanus
    {-33.1, 0.7, 2.0, 0.2, 0.3},    // Walter
    {-41.1, 6.0, 2.1, 0.2, 0.3},    // Stöfler
    {-44.9, 41.5, 3.0, 0.15, 0.3},  // Janssen
    {-25.1, 60.4, 2.7, 0.2, 0.35},  // Petavius
    {-16.3, 61.6, 2.3, 0.2, 0.35},  // Vendelinus
    {-36.0, 60.6, 2.0, 0.2, 0.3},   // Furnerius
    {-44.3, -55.3, 3.5, 0.25, 0.3}, // Schickard
    {-51.8, -39.0, 2.6, 0.2, 0.3},  // Schiller
    {27.7, 56.0, 2.0, 0.35, 0.45},  // Cleomedes
    {46.7, 44.4, 1.4, 0.25, 0.35},  // Atlas
    {35.7, 79.0, 2.8, 0.3, 0.4},    // Gauss
    {2.2, -67.6, 1.9, 0.3, 0.4},    // Hevelius
};

// The large young craters that stand as bright islands in the plains.
struct IslandCrater {
    double latitude;
    double longitude;
    double radius;
};

constexpr IslandCrater islandCraters[] = {
    {9.6, -20.1, 1.6},   // Copernicus
    {14.5, -11.3, 1.0},  // Eratosthenes
    {8.1, -38.0, 0.5},   // Kepler
    {-17.6, -40.1, 1.6}, // Gassendi
    {31.8, 29.9, 1.3},   // Posidonius
};

// Younger and older lavas within the plains, which darken or pale a part of one, and the rays
// that pale them: centre, half sizes east-west and north-south in degrees of arc, and the
// change in darkness at the middle.
struct Flow {
    double latitude;
    double longitude;
    double halfWidth;
    double halfHeight;
    double shift;
};

constexpr Flow flows[] = {
    {27.0, 18.0, 7.0, 6.0, -0.3},    // the paler middle of Serenitatis, inside its dark border
    {32.0, -2.0, 7.0, 6.0, -0.2},    // eastern Imbrium under the rays of Aristillus and Autolycus
    {27.0, -25.0, 9.0, 6.0, 0.12},   // the young dark flows of south-western Imbrium
    {14.0, -52.0, 9.0, 9.0, 0.12},   // Procellarum round the Marius hills
    {36.0, -60.0, 9.0, 9.0, 0.06},   // northern Procellarum
    {8.0, 35.0, 7.0, 6.0, 0.06},     // the blue basalt of eastern Tranquillitatis
    {5.0, 22.0, 4.0, 4.0, -0.12},    // western Tranquillitatis
    {16.0, 53.0, 3.0, 4.0, -0.15},   // western Crisium under the rays of Proclus
    {-3.0, 50.0, 4.0, 3.0, -0.12},   // Fecunditatis under the rays of Messier
    {-24.0, -12.0, 6.0, 6.0, -0.15}, // southern Nubium under the rays of Tycho
};

constexpr int mapSide = 1024;          // pixels over the hemisphere's diameter
constexpr double shoreBlur = 2.0;      // map pixels
constexpr double inlandBlur = 10.0;    // map pixels
constexpr double shoreRagging = 0.018; // how far the shores wander, in hemisphere radii

// Where a point of the near side falls on the map, seen from the Earth: east to the right,
// north up. Points past the limb are pulled back onto it.
QPointF onMap(double latitude, double longitude)
{
    const double lon = std::clamp(longitude, -90.0, 90.0);
    const double x = std::cos(radians(latitude)) * std::sin(radians(lon));
    const double y = std::sin(radians(latitude));
    return {(x + 1) * mapSide / 2, (1 - y) * mapSide / 2};
}

// A smooth shore through the traced points: a closed Catmull-Rom curve, so the plains keep no
// corners where the tracing had them.
QPainterPath outline(std::span<const Selenographic> shore)
{
    std::vector<QPointF> points;
    for (const Selenographic& point : shore)
        points.push_back(onMap(point.latitude, point.longitude));
    const std::size_t n = points.size();
    const auto at = [&](std::size_t i) { return points[i % n]; };
    QPainterPath path;
    path.moveTo(points.front());
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF from = at(i);
        const QPointF to = at(i + 1);
        path.cubicTo(from + (to - at(i + n - 1)) / 6, to - (at(i + 2) - from) / 6, to);
    }
    path.closeSubpath();
    return path;
}

QPainterPath circle(double latitude, double longitude, double radius)
{
    const TangentFrame frame(fromLatLon(latitude, longitude));
    const double r = radians(radius);
    QPainterPath path;
    constexpr int steps = 32;
    for (int i = 0; i < steps; ++i) {
        const double bearing = 2 * pi * i / steps;
        const Vec3 p =
            frame.centre() * std::cos(r) +
            (frame.east() * std::sin(bearing) + frame.north() * std::cos(bearing)) * std::sin(r);
        const QPointF at = onMap(latitudeOf(p), longitudeOf(p));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// Red carries the cover and green the darkness, both in linear light; where plains overlap the
// darker basalt wins.
QColor basalt(double darkness, double cover = 1)
{
    return QColor::fromRgbF(1, static_cast<float>(srgbFromLinear(darkness)), 0,
                            static_cast<float>(cover));
}

// The map with its shores just antialiased, and in blue the cover blurred over a few tens of
// kilometres: how far a point lies inside its plain.
Canvas drawMap()
{
    Canvas map(mapSide, mapSide);
    map.paint([](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setCompositionMode(QPainter::CompositionMode_Lighten);
        for (const Plain& plain : plains)
            painter.fillPath(outline(plain.shore), basalt(plain.darkness));
        for (const CraterFloor& f : craterFloors)
            painter.fillPath(circle(f.latitude, f.longitude, f.radius),
                             basalt(f.darkness, f.cover));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        for (const Island& island : islands)
            painter.fillPath(outline(island.shore), QColor::fromRgbF(0, 0, 0, island.highland));
        for (const IslandCrater& c : islandCraters)
            painter.fillPath(circle(c.latitude, c.longitude, c.radius), Qt::black);
    });
    Canvas shores = gaussianBlur(map, shoreBlur);
    const Canvas inland = gaussianBlur(map, inlandBlur);
    for (int y = 0; y < mapSide; ++y)
        for (int x = 0; x < mapSide; ++x)
            shores.add(x, y, {0, 0, inland.at(x, y).r});
    return shores;
}

} // namespace

MareMap::MareMap() : m_map(drawMap()), m_noise(0x300c) {}

MareMap::Sample MareMap::at(const Vec3& p, double footprint) const
{
    if (p.x <= 0)
        return {};
    const Vec3 wander = m_noise.fbm3(p * 8, octavesFor(8, footprint, 7), 0.68);
    const double x = (p.y + shoreRagging * wander.x + 1) * mapSide / 2 - 0.5;
    const double y = (1 - p.z - shoreRagging * wander.y) * mapSide / 2 - 0.5;
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, mapSide - 2);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, mapSide - 2);
    const double fx = std::clamp(x - x0, 0.0, 1.0);
    const double fy = std::clamp(y - y0, 0.0, 1.0);
    const Rgb top = mix(m_map.at(x0, y0), m_map.at(x0 + 1, y0), fx);
    const Rgb bottom = mix(m_map.at(x0, y0 + 1), m_map.at(x0 + 1, y0 + 1), fx);
    const Rgb value = mix(top, bottom, fy);
    if (value.r < 1e-4)
        return {};
    static const std::vector<TangentFrame> flowFrames = [] {
        std::vector<TangentFrame> frames;
        for (const Flow& flow : flows)
            frames.emplace_back(fromLatLon(flow.latitude, flow.longitude));
        return frames;
    }();
    double darkness = value.g / value.r;
    for (std::size_t i = 0; i < std::size(flows); ++i) {
        const auto [east, north] = flowFrames[i].offsetDegrees(p);
        darkness += flows[i].shift * std::exp(-square(east / flows[i].halfWidth) -
                                              square(north / flows[i].halfHeight));
    }
    return {clamp01(value.r), clamp01(darkness), clamp01(value.b)};
}

} // namespace velmora
