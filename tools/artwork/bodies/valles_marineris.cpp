#include "bodies/valles_marineris.h"

#include "bodies/valles_marineris_map.h"
#include "render/cellular.h"
#include "render/falloff.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr double wallKmPerKmDeep = 5; // how far a wall reaches from rim to foot
constexpr double gradientStepKm = 1;

// How far a point lies outside a band of `halfWidthKm` about the segment from a to b, in km:
// negative inside. `along` gets the share of the way from a to b of its nearest point.
double outsideSegment(MapPoint p, MapPoint a, MapPoint b, double halfWidthFrom, double halfWidthTo,
                      double& along)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    along = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double halfWidth = halfWidthFrom + (halfWidthTo - halfWidthFrom) * along;
    return std::hypot(p.x - a.x - dx * along, p.y - a.y - dy * along) - halfWidth;
}

// The same for a course of segments; `halfWidthKm` gets the half-width where it is nearest.
double outsideCourse(MapPoint p, const std::vector<CoursePoint>& course, double& halfWidthKm)
{
    double best = 1e9;
    for (std::size_t i = 0; i + 1 < course.size(); ++i) {
        const CoursePoint& from = course[i];
        const CoursePoint& to = course[i + 1];
        double along = 0;
        const double outside = outsideSegment(p, onMap(from.latitude, from.longitude),
                                              onMap(to.latitude, to.longitude), from.halfWidthKm,
                                              to.halfWidthKm, along);
        if (outside < best) {
            best = outside;
            halfWidthKm = from.halfWidthKm + (to.halfWidthKm - from.halfWidthKm) * along;
        }
    }
    return best;
}

// A chain of pits along a segment, of sizes about `pitRadiusKm` and spaced as they happened to
// collapse: some have merged, some are small, a few never opened.
double outsidePits(MapPoint p, MapPoint a, MapPoint b, double pitRadiusKm, std::uint64_t seed)
{
    double along = 0;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double centreline = outsideSegment(p, a, b, 0, 0, along);
    const double spacing = 2.4 * pitRadiusKm;
    const double nearest = std::round(along * length / spacing);
    double best = 1e9;
    for (double k = nearest - 1; k <= nearest + 1; ++k) {
        Random pit(hashMix(seed, static_cast<std::int64_t>(k)));
        const double size = pit.uniform(0.4, 1.25);
        const double shift = pit.uniform(-0.3, 0.3);
        const double offKm = along * length - (k + shift) * spacing;
        best = std::min(best, std::hypot(centreline, offKm) - pitRadiusKm * size);
    }
    return best;
}

// A polynomial smooth minimum: troughs that meet merge without a crease.
double smoothMin(double a, double b, double k)
{
    const double h = clamp01(0.5 + 0.5 * (b - a) / k);
    return b + (a - b) * h - k * h * (1 - h);
}

// Stacked benches of layered deposits: a mound's height broken into `layers` beds.
double terraced(double v, double layers)
{
    const double level = std::floor(v * layers);
    return (level + smoothstep(0.55, 1.0, v * layers - level)) / layers;
}

// A wall's drop from its rim, as a share of the canyon's depth, `u` of the way from rim to
// foot: a sharp rim over steep cliffs, easing into talus at the foot.
double wallProfile(double u)
{
    const double t = clamp01(u);
    return 0.6 * t + 0.4 * (1 - square(1 - t));
}

} // namespace

// Where the canyons are around a place: how far it lies outside the nearest of them (negative
// inside), and the depth, wall width and landslides of the nearest ones; and whether it lies in
// chaos, with the size of its blocks.
struct VallesMarineris::Canyons {
    double outsideKm = 1e9;
    double depthKm = 0;
    double wallKm = 0;
    double landslides = 0;
    double rugged = 0;
    double chaos = 0; // from 0 at a chaos area's edge to 1 at its middle
    double blockKm = 0;
};

VallesMarineris::VallesMarineris(double south, double west, double north, double east)
    : m_plateau(south, west, north, east)
{}

VallesMarineris::Canyons VallesMarineris::canyonsAt(double xKm, double yKm) const
{
    const MapPoint p{xKm, yKm};
    const Vec3 q{p.x / 90, p.y / 90, 0.5};
    struct Trough {
        double outsideKm;
        double depthKm;
        double wallKm;
        double landslides;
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
        add({outside, chasma.depthKm, std::min(wallKmPerKmDeep * chasma.depthKm, 0.5 * halfWidth),
             chasma.landslides, 1, 8});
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
    for (const ChaosArea& area : vallesMarinerisChaos()) {
        const MapPoint middle = onMap(area.latitude, area.longitude);
        const double radiusKm = area.latitudeRadius * marsKmPerDegree;
        const double stretch = area.latitudeRadius / area.longitudeRadius;
        const double reach = std::hypot((p.x - middle.x) * stretch, p.y - middle.y) / radiusKm +
                             0.45 * m_noise.fbm(q * 0.6 + Vec3{4, 4, 1}, 3);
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
        canyons.landslides += w * t.landslides;
        canyons.rugged += w * t.rugged;
    }
    if (weights > 0) {
        canyons.depthKm /= weights;
        canyons.wallKm /= weights;
        canyons.landslides /= weights;
        canyons.rugged /= weights;
    }
    return canyons;
}

void VallesMarineris::addWalls(double xKm, double yKm, const Canyons& canyons, Ground& ground) const
{
    // The nearest point of the rim as the maps draw it: patterns taken there run straight down
    // the wall, square to the rim, as its spurs and gullies do.
    const double outsideX = canyonsAt(xKm + gradientStepKm, yKm).outsideKm;
    const double outsideY = canyonsAt(xKm, yKm + gradientStepKm).outsideKm;
    const double gx = (outsideX - canyons.outsideKm) / gradientStepKm;
    const double gy = (outsideY - canyons.outsideKm) / gradientStepKm;
    const double slope = std::max(std::hypot(gx, gy), 0.2);
    const double rimX = xKm - canyons.outsideKm * gx / slope / slope;
    const double rimY = yKm - canyons.outsideKm * gy / slope / slope;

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
    ground.depthKm = canyons.depthKm;
    ground.heightKm -= canyons.depthKm * wallProfile(incised);
    ground.wall = smoothstep(0, 0.06, u) * (1 - smoothstep(0.9, 1.1, u));
    ground.floor = smoothstep(0, 6, inward - wallKm);
}

void VallesMarineris::addLandslides(double xKm, double yKm, double floorKm, double depthKm,
                                    Ground& ground) const
{
    for (const Landslide& slide : vallesMarinerisLandslides()) {
        const double dx = xKm - slide.source.x;
        const double dy = yKm - slide.source.y;
        if (std::abs(dx) > slide.runoutKm + 40 || std::abs(dy) > slide.runoutKm + 40)
            continue;
        const double along = dx * slide.heading.x + dy * slide.heading.y;
        const double across = dy * slide.heading.x - dx * slide.heading.y;
        // A fan that widens as it runs out, with a lobed front, grooved along its run.
        const double halfWidth = slide.halfWidthKm + 0.3 * std::max(along, 0.0);
        const double side = across / halfWidth;
        if (along <= 0 || std::abs(side) >= 1)
            continue;
        const double lobes = 1 + 0.15 * m_noise.fbm(Vec3{xKm / 12, yKm / 12, 8.5}, 2);
        const double reach = slide.runoutKm * std::sqrt(1 - side * side) * lobes;
        if (along >= reach)
            continue;
        const double cover =
            smoothstep(0, 0.25, 1 - std::abs(side)) * (1 - smoothstep(reach - 5, reach, along));
        const double grooves =
            std::abs(std::sin(pi * (3 * side + 0.3 * m_noise.fbm(Vec3{xKm / 20, yKm / 20, 6}, 2))));
        const double thickness =
            depthKm * (0.08 + 0.06 * (1 - along / reach) + 0.015 * grooves) * cover;
        if (floorKm + thickness > ground.heightKm) {
            ground.heightKm = floorKm + thickness;
            ground.landslide = std::max(ground.landslide, cover);
        }
    }
}

void VallesMarineris::addFloor(double xKm, double yKm, const Canyons& canyons, double floorKm,
                               Ground& ground) const
{
    const MapPoint p{xKm, yKm};
    const Vec3 q{p.x / 60, p.y / 60, 1.5};
    // The floors' own rough ground: gently rolling, with low ridges of old debris.
    const double debris = 1 - std::abs(m_noise.fbm(q * 3 + Vec3{3, 8, 1}, 3));
    ground.heightKm += ground.floor * (0.4 * m_noise.fbm(q, 3) + 0.35 * square(debris));
    addLandslides(xKm, yKm, floorKm, canyons.depthKm, ground);

    for (const FloorRidge& ridge : vallesMarinerisFloorRidges()) {
        double halfWidth = 0;
        const double rise = 1 - smoothstep(-5, 5, outsideCourse(p, ridge.course, halfWidth));
        if (rise <= 0)
            continue;
        const double rugged = 0.7 + 0.4 * m_noise.fbm(q * 5 + Vec3{5, 5, 9}, 3);
        ground.heightKm = std::max(ground.heightKm, floorKm + ridge.heightKm * rugged * rise);
    }

    // Blocks of chaos: mesas at its edge, broken up into ever smaller knobs towards its
    // middle, each tilted as it settled.
    if (canyons.chaos > 0) {
        const Vec3 warped = Vec3{p.x, p.y, 0} * (1 / canyons.blockKm) +
                            m_noise.fbm3(Vec3{p.x, p.y, 0} * (1.5 / canyons.blockKm), 2) * 0.35;
        const CellDistances large = cellDistances(warped + Vec3{0, 0, 0.5}, 0x7a1202);
        const CellDistances small = cellDistances(warped * 2.6 + Vec3{0, 0, 0.5}, 0x7a1203);
        Random mesa(large.nearestCell);
        const double mesaTop = mesa.uniform(0.3, 1);
        Random knob(small.nearestCell);
        const double knobTop = knob.uniform(0.2, 1);
        const double broken = smoothstep(0.2, 0.6, canyons.chaos);
        const double cleft = 0.03 + 0.06 * canyons.chaos;
        const double mesas = smoothstep(cleft, cleft + 0.05, (large.second - large.nearest) / 2);
        const double knobs = smoothstep(0.05, 0.12, (small.second - small.nearest) / 2);
        const double standing = mesas * (1 - broken + broken * knobs);
        const double rough = 0.25 * m_noise.fbm(warped * 3, 2);
        const double top =
            (mesaTop + rough) * (1 - broken * (1 - knobTop)) * (1 - 0.4 * canyons.chaos);
        const double blockKm = floorKm + ground.floor * canyons.depthKm * top * standing;
        if (blockKm > ground.heightKm) {
            ground.heightKm = blockKm;
            // The blocks' tops are pieces of the plateau.
            ground.floor *= 1 - smoothstep(0.2, 0.5, top * standing);
        }
    }

    // Mounds of layered deposits, rising in benches, their flanks fluted by the wind.
    for (const LayeredMound& mound : vallesMarinerisMounds()) {
        const MapPoint middle = onMap(mound.latitude, mound.longitude);
        const double dx = p.x - middle.x;
        const double dy = p.y - middle.y;
        if (std::abs(dx) > 1.6 * mound.lengthKm || std::abs(dy) > 1.6 * mound.lengthKm)
            continue;
        const double along =
            dx * std::sin(radians(mound.azimuth)) + dy * std::cos(radians(mound.azimuth));
        const double across =
            dx * std::cos(radians(mound.azimuth)) - dy * std::sin(radians(mound.azimuth));
        const double flutes = m_noise.fbm(Vec3{along / 6, across / 30, 4.5}, 2);
        const double reach = std::hypot(along / mound.lengthKm, across / mound.widthKm) +
                             0.9 * m_noise.fbm(q * 1.2 + Vec3{2, 2, 2}, 4) + 0.1 * flutes;
        // Steep scarps of stacked beds around a broad top, which the wind has grooved along
        // the mound.
        const double rise = smoothstep(1, 0.7, reach);
        if (rise <= 0)
            continue;
        const double grooves = 1 - std::abs(m_noise.fbm(Vec3{along / 40, across / 6, 6.5}, 2));
        const double top = rise * (0.75 + 0.25 * m_noise.fbm(q * 2, 2)) - 0.06 * grooves;
        const double heightKm = floorKm + mound.heightKm * terraced(top, 7);
        if (heightKm > ground.heightKm) {
            ground.heightKm = heightKm;
            ground.deposit = smoothstep(0, 0.2, rise);
        }
    }

    for (const DuneField& field : vallesMarinerisDunes()) {
        const MapPoint middle = onMap(field.latitude, field.longitude);
        const double reach = std::hypot((p.x - middle.x) / field.eastRadiusKm,
                                        (p.y - middle.y) / field.northRadiusKm) +
                             0.45 * m_noise.fbm(q * 3 + Vec3{7, 2, 6}, 3);
        ground.dunes = std::max(ground.dunes, 1 - smoothstep(0.5, 1, reach));
    }
    ground.dunes *= ground.floor * (1 - ground.deposit) * (1 - ground.landslide);
}

VallesMarineris::Ground VallesMarineris::at(double latitude, double longitude) const
{
    const MapPoint p = onMap(latitude, longitude);
    const double plainsKm = m_plateau.plainsKm(latitude, longitude);
    Ground ground;
    ground.heightKm = plainsKm;
    const Canyons canyons = canyonsAt(p.x, p.y);
    if (canyons.outsideKm < 40) {
        addWalls(p.x, p.y, canyons, ground);
        if (ground.floor > 0 || ground.wall > 0)
            addFloor(p.x, p.y, canyons, plainsKm - canyons.depthKm, ground);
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
    const Rgb wall = mix(srgb(0xb4825a), srgb(0x926446), clamp01(0.5 + 0.35 * ground.layer));
    // Floors are of the plateau's red-brown, a little duskier, mottled and streaked by the wind.
    const double streaks = m_noise.fbm(Vec3{p.x / 25, p.y / 8, 5.5}, 3);
    const double mottles = m_noise.fbm(q * 2.5 + Vec3{4, 1, 8}, 3);
    const Rgb floor = mix(srgb(0x84563c), srgb(0x543628),
                          clamp01(0.5 + 0.5 * tone + 0.45 * mottles + 0.25 * streaks));
    const Rgb deposit = mix(srgb(0xb88a64), srgb(0x9a7052), clamp01(0.5 + 0.45 * ground.layer));
    const Rgb landslide = mix(srgb(0x8e6248), srgb(0x7a543e), clamp01(0.5 + 0.5 * tone));
    const Rgb dunes = srgb(0x4a4450);

    Rgb colour = mix(plateau, wall, ground.wall);
    colour = mix(colour, floor, ground.floor * (1 - ground.wall));
    colour = mix(colour, landslide, 0.4 * ground.landslide);
    colour = mix(colour, deposit, ground.deposit);
    return mix(colour, dunes, 0.8 * ground.dunes);
}

} // namespace velmora
