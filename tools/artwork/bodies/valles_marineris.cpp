#include "bodies/valles_marineris.h"

#include "bodies/canyon_courses.h"
#include "render/cellular.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double wallKmPerKmDeep = 5; // how far a wall reaches from rim to foot
constexpr double gradientStepKm = 1;

// A wall's drop from its rim, as a share of the canyon's depth, `u` of the way from rim to
// foot: a sharp rim over steep cliffs, easing into talus at the foot.
double wallProfile(double u)
{
    const double t = clamp01(u);
    return 0.6 * t + 0.4 * (1 - square(1 - t));
}

} // namespace

VallesMarineris::VallesMarineris(double south, double west, double north, double east)
    : m_plateau(south, west, north, east)
{}

VallesMarineris::Canyons VallesMarineris::canyonsAt(MapPoint p) const
{
    const Vec3 q{p.x / 90, p.y / 90, 0.5};
    struct Trough {
        double outsideKm;
        double depthKm;
        double wallKm;
        double deposits;
        double rugged;  // how far alcoves and gullies scallop its rims
        double merging; // km over which it merges with the troughs it meets
    };
    std::vector<Trough> troughs;
    const auto add = [&](const Trough& trough) {
        if (trough.outsideKm < 250)
            troughs.push_back(trough);
    };
    // The rims wander about the courses of the maps.
    const double wander = 7 * m_noise.fbm(q, 3);
    // Walls are drawn wider than their true 15 to 25 km, so that they show at this scale, but
    // never so wide that they leave a narrow trough no floor.
    for (const Chasma& chasma : vallesMarinerisChasmata()) {
        double halfWidth = 0;
        const double outside = outsideCourse(p, chasma.course, halfWidth) + wander;
        add({outside, chasma.depthKm, std::min(wallKmPerKmDeep * chasma.depthKm, 0.65 * halfWidth),
             chasma.deposits, 1, 8});
    }
    std::uint64_t chain = 0x7a1500;
    for (const Catena& catena : vallesMarinerisCatenae())
        add({outsidePits(p, onMap(catena.fromLatitude, catena.fromLongitude),
                         onMap(catena.toLatitude, catena.toLongitude), catena.pitRadiusKm, ++chain),
             catena.depthKm, 2 * catena.depthKm, 0, 0.2, 3});

    // Noctis Labyrinthus: a network of troughs along the edges of cells, crossed by grabens.
    const Labyrinth& maze = noctisLabyrinthus();
    const MapPoint mazeMiddle = onMap(maze.latitude, maze.longitude);
    const double mazeReach =
        std::hypot((p.x - mazeMiddle.x) / (maze.longitudeRadius * marsKmPerDegree),
                   (p.y - mazeMiddle.y) / (maze.latitudeRadius * marsKmPerDegree)) +
        0.3 * m_noise.fbm(q * 1.5 + Vec3{9, 3, 1}, 3);
    if (mazeReach < 1.3) {
        const double inMaze = 1 - smoothstep(0.2, 1.2, mazeReach);
        // Its blocks are drawn out north-east to south-west, along the main set of faults.
        const double along = (p.x + p.y) * std::sqrt(0.5) / 1.7;
        const double across = (p.x - p.y) * std::sqrt(0.5);
        const CellDistances cells =
            cellDistances(Vec3{along / maze.cellKm, across / maze.cellKm, 0.5}, 0x7a1204);
        const double edgeKm = (cells.second - cells.nearest) / 2 * maze.cellKm;
        const double halfWidth = maze.halfWidthKm * (0.6 + 0.6 * inMaze);
        add({edgeKm - halfWidth + (1 - inMaze) * 15, maze.depthKm * (0.6 + 0.4 * inMaze),
             2 * maze.depthKm, 0, 0.25, 3});
    }
    for (const Graben& graben : noctisLabyrinthusGrabens()) {
        if (p.x < std::min(graben.from.x, graben.to.x) - 60 ||
            p.x > std::max(graben.from.x, graben.to.x) + 60 ||
            p.y < std::min(graben.from.y, graben.to.y) - 60 ||
            p.y > std::max(graben.from.y, graben.to.y) + 60)
            continue;
        double along = 0;
        const double outside =
            graben.pitted ? outsidePits(p, graben.from, graben.to, graben.halfWidthKm, ++chain)
                          : outsideSegment(p, graben.from, graben.to, graben.halfWidthKm,
                                           graben.halfWidthKm, along);
        add({outside, graben.depthKm, 2 * graben.depthKm, 0, 0.25, 3});
    }

    Canyons canyons;
    const double chaosEdges = 0.45 * m_noise.fbm(q * 0.6 + Vec3{4, 4, 1}, 3);
    for (const ChaosArea& area : vallesMarinerisChaos()) {
        const MapPoint middle = onMap(area.latitude, area.longitude);
        const double radiusKm = area.latitudeRadius * marsKmPerDegree;
        const double stretch = area.latitudeRadius / area.longitudeRadius;
        const double reach =
            std::hypot((p.x - middle.x) * stretch, p.y - middle.y) / radiusKm + chaosEdges;
        add({(reach - 1) * radiusKm, area.sinkKm, 6 * area.sinkKm, 0, 0.6, 8});
        const double inside = 1 - smoothstep(0.1, 1.0, reach);
        if (inside > canyons.chaos) {
            canyons.chaos = inside;
            canyons.blockKm = area.blockKm;
        }
    }

    for (const Trough& t : troughs)
        canyons.outsideKm = smoothMin(canyons.outsideKm, t.outsideKm, t.merging);
    double weights = 0;
    for (const Trough& t : troughs) {
        const double w = std::exp(-(t.outsideKm - canyons.outsideKm) / 12);
        weights += w;
        canyons.depthKm += w * t.depthKm;
        canyons.wallKm += w * t.wallKm;
        canyons.deposits += w * t.deposits;
        canyons.rugged += w * t.rugged;
    }
    if (weights > 0) {
        canyons.depthKm /= weights;
        canyons.wallKm /= weights;
        canyons.deposits /= weights;
        canyons.rugged /= weights;
    }
    return canyons;
}

void VallesMarineris::addWalls(MapPoint p, const Canyons& canyons, Ground& ground) const
{
    // The nearest point of the rim as the maps draw it: patterns taken there run straight down
    // the wall, square to the rim, as its spurs and gullies do.
    const double outsideX = canyonsAt({p.x + gradientStepKm, p.y}).outsideKm;
    const double outsideY = canyonsAt({p.x, p.y + gradientStepKm}).outsideKm;
    const double gx = (outsideX - canyons.outsideKm) / gradientStepKm;
    const double gy = (outsideY - canyons.outsideKm) / gradientStepKm;
    const double slope = std::max(std::hypot(gx, gy), 0.2);
    const double rimX = p.x - canyons.outsideKm * gx / slope / slope;
    const double rimY = p.y - canyons.outsideKm * gy / slope / slope;

    // Alcoves bite into the rim, one in each cell along it; between them the rim juts out in
    // the spurs that divide them.
    const double alcoveKm = 26 + 3 * canyons.depthKm;
    const CellDistances alcoves =
        cellDistances(Vec3{rimX / alcoveKm, rimY / alcoveKm, 0.5}, 0x7a1201);
    Random alcove(alcoves.nearestCell);
    const double alcoveDepth = alcove.uniform(0.2, 0.55);
    const double bite = 1 - smoothstep(0.1, 0.8, alcoves.nearest);
    // Sharp spurs between broad gullies, 10 to 30 km apart; some stretches of wall are cut
    // deeply, others hardly at all.
    const Vec3 r{rimX / 20, rimY / 20, 3.5};
    const double cut = smoothstep(-0.4, 0.3, m_noise.fbm(r * 0.25 + Vec3{6, 1, 2}, 2));
    const double gully = cut * smoothstep(0.05, 0.55, std::abs(m_noise.fbm(r, 3)));
    const double retreat = canyons.rugged * (alcoveDepth * alcoveKm * bite + 5 * gully);

    const double inward = retreat - canyons.outsideKm; // from the rim, past the alcoves
    const double wallKm = canyons.wallKm + 0.4 * retreat;
    const double u = inward / wallKm;
    const double incised = u + 0.6 * canyons.rugged * gully * std::sin(pi * clamp01(u));
    ground.heightKm -= canyons.depthKm * wallProfile(incised);
    ground.wall = smoothstep(0, 0.06, u) * (1 - smoothstep(0.9, 1.1, u));
    ground.floor = smoothstep(0, 6, inward - wallKm);
}

VallesMarineris::Ground VallesMarineris::at(double latitude, double longitude) const
{
    const MapPoint p = onMap(latitude, longitude);
    const double plainsKm = m_plateau.plainsKm(latitude, longitude);
    Ground ground;
    ground.heightKm = plainsKm;
    const Canyons canyons = canyonsAt(p);
    if (canyons.outsideKm < 40) {
        addWalls(p, canyons, ground);
        if (ground.floor > 0 || ground.wall > 0)
            addFloor(p, canyons, plainsKm - canyons.depthKm, ground);
    }
    // The beds that the walls and mounds cut through.
    const double beds = ground.heightKm / 1.8 + 0.3 * m_noise.fbm(Vec3{p.x / 40, p.y / 40, 9}, 2);
    ground.layer = std::sin(2 * pi * beds);

    // Craters pit the plateau; the canyons, younger, cut them away.
    const double craters = m_plateau.cratersKm(latitude, longitude);
    ground.heightKm += (1 - smoothstep(0, 0.4, ground.wall + ground.floor)) * craters;
    return ground;
}

Rgb VallesMarineris::colour(double latitude, double longitude, const Ground& ground) const
{
    const MapPoint p = onMap(latitude, longitude);
    const Vec3 q{p.x / 60, p.y / 60, 3.5};
    const double tone = m_noise.fbm(q, 4);
    const Rgb plateau = m_plateau.colour(latitude, longitude);
    // Walls show their beds, lighter and darker in turn, over talus of the same rock.
    const Rgb wall = mix(srgb(0xc08e64), srgb(0x9a6a4a), clamp01(0.5 + 0.35 * ground.layer));
    // Floors are of the plateau's red-brown, a little duskier, mottled and streaked by the wind.
    const double streaks = m_noise.fbm(Vec3{p.x / 25, p.y / 8, 5.5}, 3);
    const double mottles = m_noise.fbm(q * 2.5 + Vec3{4, 1, 8}, 3);
    const Rgb floor = mix(srgb(0x7a4e36), srgb(0x4a2e22),
                          clamp01(0.5 + 0.5 * tone + 0.45 * mottles + 0.25 * streaks));
    const Rgb deposit = mix(srgb(0xc29470), srgb(0xa07456), clamp01(0.5 + 0.45 * ground.layer));
    const Rgb landslide = mix(srgb(0x8e6248), srgb(0x7a543e), clamp01(0.5 + 0.5 * tone));
    const Rgb dunes = srgb(0x4a4450);

    Rgb colour = mix(plateau, wall, ground.wall);
    colour = mix(colour, floor, ground.floor * (1 - ground.wall));
    colour = mix(colour, landslide, 0.4 * ground.landslide);
    colour = mix(colour, deposit, ground.deposit);
    return mix(colour, dunes, 0.8 * ground.dunes);
}

} // namespace velmora
