#include "bodies/valles_marineris.h"

#include "render/cellular.h"
#include "render/falloff.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Distances are measured on a plane true at the canyons' middle latitude.
constexpr double middleLatitude = -8;

constexpr CraterScaling marsScaling{marsRadiusKm, 7, 110};
constexpr int craterCount = 20000;
constexpr double smallestCraterKm = 4;
constexpr double largestCraterKm = 100;

struct PlanePoint {
    double x; // km east
    double y; // km north
};

PlanePoint onPlane(double latitude, double longitude)
{
    return {longitude * marsKmPerDegree * std::cos(radians(middleLatitude)),
            latitude * marsKmPerDegree};
}

// How far a point lies outside a course widened by its half-widths, in km: negative inside.
double outsideCourse(PlanePoint p, const std::vector<CoursePoint>& course)
{
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        const PlanePoint a = onPlane(course[i].latitude, course[i].longitude);
        const PlanePoint b = onPlane(course[i + 1].latitude, course[i + 1].longitude);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
        const double t = std::clamp(along, 0.0, 1.0);
        const double halfWidth =
            course[i].halfWidthKm + (course[i + 1].halfWidthKm - course[i].halfWidthKm) * t;
        const double distance = std::hypot(p.x - a.x - dx * t, p.y - a.y - dy * t);
        best = std::min(best, distance - halfWidth);
    }
    return best;
}

// A polynomial smooth minimum: troughs that meet merge without a crease.
double smoothMin(double a, double b, double k)
{
    const double h = clamp01(0.5 + 0.5 * (b - a) / k);
    return b + (a - b) * h - k * h * (1 - h);
}

// Stacked benches of layered deposits: a mound's height broken into eight layers.
double terraced(double v)
{
    constexpr double layers = 8;
    const double level = std::floor(v * layers);
    return (level + smoothstep(0.6, 1.0, v * layers - level)) / layers;
}

std::vector<Crater> plateauCraters(double south, double west, double north, double east)
{
    Random random(0x7a11e6);
    std::vector<Crater> craters;
    const double span = 1 - square(smallestCraterKm / largestCraterKm);
    for (int i = 0; i < craterCount; ++i) {
        const double latitude = random.uniform(south - 2, north + 2);
        const double longitude = random.uniform(west - 2, east + 2);
        const double size = random.uniform();
        const double age = random.uniform();
        const double kept = random.uniform();
        // The old cratered uplands in the east hold more craters than the younger lava plains
        // of Lunae, Syria, Sinai and Solis Planum to the west.
        if (kept > 0.3 + 0.7 * smoothstep(-62, -46, longitude))
            continue;
        craters.push_back(
            {latitude, longitude, smallestCraterKm / std::sqrt(1 - size * span), age});
    }
    craters.push_back({-9.8, -91.9, 124, 0.8}); // Oudemans
    return craters;
}

} // namespace

VallesMarineris::VallesMarineris(double south, double west, double north, double east)
    : m_craters(plateauCraters(south, west, north, east), marsScaling, 0x7a11e7)
{}

double VallesMarineris::plainsHeight(double latitude, double longitude) const
{
    const Vec3 n{longitude / 10, latitude / 10, 0.5};
    // The plateau falls from the Tharsis rise in the west towards the chaos in the east.
    double height = 7 - 7 * smoothstep(-98, -36, longitude) + 0.7 * m_noise.fbm(n * 1.5, 4);

    // Wrinkle ridges on the lava plains, running north and south in broken, wandering lines.
    const double plains = 1 - smoothstep(-56, -46, longitude);
    if (plains > 0) {
        constexpr double spacing = 2.3; // degrees
        const double wander = longitude + 1.3 * m_noise.fbm(n * 2 + Vec3{4, 4, 0}, 3);
        const double offKm = (wander - spacing * std::round(wander / spacing)) * marsKmPerDegree;
        const double crest = offKm + 3 * m_noise.fbm(n * 30 + Vec3{1, 6, 2}, 2);
        const double segments =
            smoothstep(-0.25, 0.2, m_noise.fbm(Vec3{longitude / 4, latitude / 1.5, 7}, 3));
        height += plains * segments * (0.3 * bell(offKm, 18) + 0.8 * bell(crest, 5));
    }
    return height;
}

// Where the canyons are around a place: how far it lies outside the nearest of them (negative
// inside), and the depth, wall width and share of deposits of the nearest ones; and for the
// chaos, how far its blocks have sunk and how high its knobs stand on a canyon's floor.
struct VallesMarineris::Canyons {
    double outsideKm = 1e9;
    double depthKm = 0;
    double wallKm = 0;
    double deposits = 0;
    double sunkKm = 0;
    double knobsKm = 0;
};

VallesMarineris::Canyons VallesMarineris::canyonsAt(double latitude, double longitude) const
{
    const PlanePoint p = onPlane(latitude, longitude);
    const Vec3 n{longitude / 10, latitude / 10, 0.5};
    struct Trough {
        double outsideKm;
        double depthKm;
        double wallKm;
        double deposits;
    };
    std::vector<Trough> troughs;
    Canyons canyons;
    for (const Chasma& chasma : vallesMarinerisChasmata())
        troughs.push_back({outsideCourse(p, chasma.course), chasma.depthKm, 4.5 * chasma.depthKm,
                           chasma.deposits});
    // The maze and the chaos: troughs along the edges of cells, widening towards the middle of
    // their area as the blocks between them shrink.
    for (std::size_t i = 0; i < vallesMarinerisBrokenGround().size(); ++i) {
        const BrokenGround& area = vallesMarinerisBrokenGround()[i];
        const double reach = std::hypot((latitude - area.latitude) / area.latitudeRadius,
                                        (longitude - area.longitude) / area.longitudeRadius) +
                             0.3 * m_noise.fbm(n * 8 + Vec3{1, 1, 5}, 3);
        const double inside = 1 - smoothstep(0.3, 1.0, reach);
        if (inside <= 0)
            continue;
        const CellDistances cells =
            cellDistances(Vec3{p.x / area.cellKm, p.y / area.cellKm, 0.5}, 0x7a1200 + i);
        const double edgeKm = (cells.second - cells.nearest) / 2 * area.cellKm;
        const double halfWidth = area.cellKm * (0.1 + 0.12 * inside);
        troughs.push_back({edgeKm - halfWidth + (1 - inside) * area.cellKm / 2, area.depthKm,
                           0.2 * area.cellKm, 0});
        canyons.sunkKm = std::max(canyons.sunkKm, area.sinkKm * inside);
        canyons.knobsKm = std::max(
            canyons.knobsKm, area.depthKm * inside * smoothstep(halfWidth, halfWidth + 6, edgeKm));
    }
    for (const Trough& t : troughs)
        canyons.outsideKm = smoothMin(canyons.outsideKm, t.outsideKm, 12);
    double weights = 0;
    for (const Trough& t : troughs) {
        const double w = std::exp(-(t.outsideKm - canyons.outsideKm) / 15);
        weights += w;
        canyons.depthKm += w * t.depthKm;
        canyons.wallKm += w * t.wallKm;
        canyons.deposits += w * t.deposits;
    }
    canyons.depthKm /= weights;
    canyons.wallKm /= weights;
    canyons.deposits /= weights;
    return canyons;
}

double VallesMarineris::floorRelief(double latitude, double longitude, const Canyons& canyons,
                                    Ground& ground) const
{
    const PlanePoint p = onPlane(latitude, longitude);
    const Vec3 n{longitude / 10, latitude / 10, 0.5};
    // Mounds of layered deposits, rising in benches most of the way to the rim; `deposits`
    // says how much of a floor they cover.
    const double low = 0.3 - 0.4 * canyons.deposits;
    const double mound = smoothstep(0, 0.1, canyons.deposits) *
                         smoothstep(low, low + 0.25, m_noise.fbm(n * 5 + Vec3{2, 2, 2}, 4));
    const double onFloor = smoothstep(5, 25, ground.beyondFootKm);
    ground.deposit = onFloor * smoothstep(0.05, 0.3, mound);
    double relief = onFloor * 0.65 * canyons.depthKm * terraced(mound);

    // Ridges standing on the floors, the chaos's knobs, and the floors' own rough ground.
    for (const FloorRidge& ridge : vallesMarinerisRidges()) {
        const double rise = 1 - smoothstep(-6, 6, outsideCourse(p, ridge.course));
        const double rugged = 0.75 + 0.4 * m_noise.fbm(n * 25 + Vec3{5, 5, 9}, 3);
        relief += ridge.heightKm * rugged * rise;
    }
    const double rough =
        0.5 * m_noise.fbm(n * 35 + Vec3{9, 1, 4}, 3) + 0.4 * m_noise.fbm(n * 12 + Vec3{4, 7, 1}, 2);
    return ground.floor * (relief + rough + canyons.knobsKm);
}

VallesMarineris::Ground VallesMarineris::at(double latitude, double longitude) const
{
    const Vec3 n{longitude / 10, latitude / 10, 0.5};
    const Canyons canyons = canyonsAt(latitude, longitude);
    const double wallKm = canyons.wallKm;

    Ground ground;
    ground.heightKm = plainsHeight(latitude, longitude) - canyons.sunkKm;
    // Alcoves and spurs in the rims, the spurs fanning out down the walls into spurs and
    // gullies.
    const double alcove = m_noise.fbm(n * 5 + Vec3{6, 2, 0}, 4);
    const double spur = m_noise.fbm(n * 40 + Vec3{3, 1, 0}, 3);
    const double rimmed = canyons.outsideKm + 24 * alcove;
    const double upper = clamp01(-rimmed / wallKm);
    const double edge = rimmed + 14 * spur * (0.3 + upper);
    const double down = clamp01(-edge / wallKm);
    ground.wall = smoothstep(0, 0.1, down) * (1 - smoothstep(0.85, 1, down));
    // Steep spurred walls from a sharp rim, easing into talus at their feet.
    ground.heightKm -= canyons.depthKm * (0.6 * down + 0.4 * (1 - square(1 - down)));

    ground.beyondFootKm = -edge - wallKm;
    ground.floor = smoothstep(0, 8, ground.beyondFootKm);
    if (ground.beyondFootKm > -wallKm / 2) {
        // Landslides fan out from the alcoves that they left in the walls.
        const double source = smoothstep(0.05, 0.45, -alcove);
        const double runout = 70 * (0.75 + 0.4 * m_noise.fbm(n * 15 + Vec3{8, 3, 3}, 2));
        ground.landslide = source * (1 - smoothstep(0.6 * runout, runout, ground.beyondFootKm)) *
                           smoothstep(-wallKm / 2, 0, ground.beyondFootKm);
        const double hummocks = m_noise.fbm(n * 45 + Vec3{2, 8, 1}, 3);
        ground.heightKm +=
            ground.landslide *
            (1.4 * std::sqrt(clamp01(1 - ground.beyondFootKm / runout)) + 0.35 * hummocks);
        ground.heightKm += floorRelief(latitude, longitude, canyons, ground);
    }

    // Craters pit the plateau; the canyons, younger, cut them away.
    const double craters = m_craters.height(fromLatLon(latitude, longitude), 0) * marsRadiusKm;
    ground.heightKm += (1 - smoothstep(0, 0.3, down)) * craters;
    return ground;
}

Rgb VallesMarineris::colour(double latitude, double longitude, const Ground& ground) const
{
    const Vec3 n{longitude / 10, latitude / 10, 2.5};
    const double tone = m_noise.fbm(Vec3{n.x * 3, n.y * 6, n.z}, 5);
    const double dust = m_noise.fbm(n * 10 + Vec3{5, 0, 3}, 3);
    // The dark ground of the classical Aurorae Sinus south-east of the canyons, and the brighter
    // Lunae Planum north of them.
    const double aurorae =
        bell(latitude + 16, 6) * smoothstep(-66, -54, longitude) * smoothstep(-30, -42, longitude);
    const double lunae = smoothstep(-1, 5, latitude) * smoothstep(-85, -72, longitude) *
                         smoothstep(-48, -58, longitude);
    Rgb plateau = mix(srgb(0xb0805a), srgb(0x7c5840), clamp01(0.45 + 0.65 * tone + 0.5 * aurorae));
    plateau = mix(plateau, srgb(0xc49a72), clamp01(0.45 * dust + 0.35 * lunae));

    // Walls and mounds are built of layers, lighter and darker by height.
    const double layers = 0.5 + 0.5 * std::sin(ground.heightKm * 2 * pi / 0.9);
    const Rgb wall = mix(srgb(0xa47e60), srgb(0x80604a), clamp01(0.3 + 0.5 * dust + 0.3 * layers));
    // Dark dunes drift over the floors.
    const double dunes = smoothstep(0.1, 0.4, m_noise.fbm(n * 14 + Vec3{7, 2, 6}, 3));
    Rgb floor = mix(srgb(0x6a5a50), srgb(0x88705e), clamp01(0.5 + 0.8 * dust + 0.6 * tone));
    floor = mix(floor, srgb(0x4c4646), 0.7 * dunes);
    const Rgb deposit =
        mix(srgb(0xbc9c7c), srgb(0x9a7c64), clamp01(0.3 + 0.4 * layers + 0.4 * tone));
    Rgb colour = mix(plateau, wall, ground.wall);
    colour = mix(colour, floor, ground.floor);
    colour = mix(colour, wall * 0.9, ground.landslide * ground.floor);
    return mix(colour, deposit, ground.deposit * ground.floor);
}

} // namespace velmora
