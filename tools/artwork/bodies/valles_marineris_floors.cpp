#include "bodies/canyon_courses.h"
#include "bodies/valles_marineris.h"
#include "render/cellular.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Stacked benches of layered deposits: a mound's height broken into `layers` beds.
double terraced(double v, double layers)
{
    const double level = std::floor(v * layers);
    return (level + smoothstep(0.55, 1.0, v * layers - level)) / layers;
}

} // namespace

void VallesMarineris::addFloor(MapPoint p, const Canyons& canyons, double floorKm,
                               Ground& ground) const
{
    const Vec3 q{p.x / 60, p.y / 60, 1.5};
    // The floors' own rough ground: gently rolling, with low ridges of old debris.
    const double debris = 1 - std::abs(m_noise.fbm(q * 3 + Vec3{3, 8, 1}, 3));
    ground.heightKm += ground.floor * (0.4 * m_noise.fbm(q, 3) + 0.35 * square(debris));
    addLandslides(p, floorKm, canyons.depthKm, ground);
    for (const FloorRidge& ridge : vallesMarinerisFloorRidges()) {
        double halfWidth = 0;
        const double rise = 1 - smoothstep(-5, 5, outsideCourse(p, ridge.course, halfWidth));
        if (rise <= 0)
            continue;
        const double rugged = 0.7 + 0.4 * m_noise.fbm(q * 5 + Vec3{5, 5, 9}, 3);
        ground.heightKm = std::max(ground.heightKm, floorKm + ridge.heightKm * rugged * rise);
    }
    if (canyons.chaos > 0)
        addChaos(p, canyons, floorKm, ground);
    if (canyons.deposits > 0)
        addDeposits(p, canyons, floorKm, ground);
    addMounds(p, floorKm, ground);
    ground.dunes = dunesAt(p) * ground.floor * (1 - ground.deposit) * (1 - ground.landslide);
}

void VallesMarineris::addLandslides(MapPoint p, double floorKm, double depthKm,
                                    Ground& ground) const
{
    for (const Landslide& slide : vallesMarinerisLandslides()) {
        const double dx = p.x - slide.source.x;
        const double dy = p.y - slide.source.y;
        if (std::abs(dx) > slide.runoutKm + 40 || std::abs(dy) > slide.runoutKm + 40)
            continue;
        const double along = dx * slide.heading.x + dy * slide.heading.y;
        const double across = dy * slide.heading.x - dx * slide.heading.y;
        // A fan that widens as it runs out, with a lobed front, grooved along its run.
        const double halfWidth = slide.halfWidthKm + 0.3 * std::max(along, 0.0);
        const double side = across / halfWidth;
        if (along <= 0 || std::abs(side) >= 1)
            continue;
        const double lobes = 1 + 0.15 * m_noise.fbm(Vec3{p.x / 12, p.y / 12, 8.5}, 2);
        const double reach = slide.runoutKm * std::sqrt(1 - side * side) * lobes;
        if (along >= reach)
            continue;
        const double cover =
            smoothstep(0, 0.25, 1 - std::abs(side)) * (1 - smoothstep(reach - 5, reach, along));
        const double grooves =
            std::abs(std::sin(pi * (3 * side + 0.3 * m_noise.fbm(Vec3{p.x / 20, p.y / 20, 6}, 2))));
        const double thickness =
            depthKm * (0.08 + 0.06 * (1 - along / reach) + 0.015 * grooves) * cover;
        if (floorKm + thickness > ground.heightKm) {
            ground.heightKm = floorKm + thickness;
            ground.landslide = std::max(ground.landslide, cover);
        }
    }
}

// Blocks of chaos: mesas at its edge, broken up into ever smaller knobs towards its middle,
// each tilted as it settled.
void VallesMarineris::addChaos(MapPoint p, const Canyons& canyons, double floorKm,
                               Ground& ground) const
{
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
    const double top = (mesaTop + rough) * (1 - broken * (1 - knobTop)) * (1 - 0.4 * canyons.chaos);
    const double blockKm = floorKm + ground.floor * canyons.depthKm * top * standing;
    if (blockKm > ground.heightKm) {
        ground.heightKm = blockKm;
        // The blocks' tops are pieces of the plateau.
        ground.floor *= 1 - smoothstep(0.2, 0.5, top * standing);
    }
}

// Benches of light-toned layered deposits over as much of the floor as the trough's share says,
// grooved by the wind blowing down the troughs.
void VallesMarineris::addDeposits(MapPoint p, const Canyons& canyons, double floorKm,
                                  Ground& ground) const
{
    const Vec3 q{p.x / 60, p.y / 60, 1.5};
    const double field = m_noise.fbm(q * 1.6 + Vec3{8, 2, 5}, 4);
    const double threshold = 0.45 - 0.9 * canyons.deposits;
    const double bench = smoothstep(threshold, threshold + 0.1, field);
    const double grooves = 1 - std::abs(m_noise.fbm(Vec3{p.x / 30, p.y / 6, 2.5}, 2));
    const double rise = 0.12 + 0.12 * terraced(clamp01((field - threshold) * 2), 3);
    const double heightKm =
        floorKm + ground.floor * bench * (canyons.depthKm * rise - 0.15 * grooves);
    if (heightKm > ground.heightKm) {
        ground.heightKm = heightKm;
        ground.deposit = bench * ground.floor;
    }
}

// Mounds of layered deposits, rising in benches, their flanks fluted by the wind.
void VallesMarineris::addMounds(MapPoint p, double floorKm, Ground& ground) const
{
    const Vec3 q{p.x / 60, p.y / 60, 1.5};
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
}

double VallesMarineris::dunesAt(MapPoint p) const
{
    const Vec3 q{p.x / 60, p.y / 60, 1.5};
    const double edges = 0.45 * m_noise.fbm(q * 3 + Vec3{7, 2, 6}, 3);
    double dunes = 0;
    for (const DuneField& field : vallesMarinerisDunes()) {
        const MapPoint middle = onMap(field.latitude, field.longitude);
        const double reach = std::hypot((p.x - middle.x) / field.eastRadiusKm,
                                        (p.y - middle.y) / field.northRadiusKm) +
                             edges;
        dunes = std::max(dunes, 1 - smoothstep(0.5, 1, reach));
    }
    return dunes;
}

} // namespace velmora
