#include "bodies/valles_marineris_map.h"
#include "render/random.h"

namespace velmora {
namespace {

Graben graben(double latitude, double longitude, double azimuth, double lengthKm,
              double halfWidthKm, double depthKm, bool pitted)
{
    const MapPoint centre = onMap(latitude, longitude);
    const double dx = lengthKm / 2 * std::sin(radians(azimuth));
    const double dy = lengthKm / 2 * std::cos(radians(azimuth));
    return {{centre.x - dx, centre.y - dy},
            {centre.x + dx, centre.y + dy},
            halfWidthKm,
            depthKm,
            pitted};
}

} // namespace

const Labyrinth& noctisLabyrinthus()
{
    static const Labyrinth maze{-7, -99.5, 5, 6, 70, 14, 5};
    return maze;
}

// The grabens run in two sets, north-east and north-west, with a third set east and west that
// leads into the heads of Ius and Tithonium Chasmata; a few have not yet merged from chains of
// pits.
const std::vector<Graben>& noctisLabyrinthusGrabens()
{
    static const std::vector<Graben> grabens = [] {
        const Labyrinth& maze = noctisLabyrinthus();
        constexpr double setAzimuths[] = {50, 130, 85};
        Random random(0x7a1300);
        std::vector<Graben> result;
        for (int i = 0; i < 30; ++i) {
            const double latitude = random.uniform(maze.latitude - maze.latitudeRadius,
                                                   maze.latitude + maze.latitudeRadius);
            const double longitude = random.uniform(maze.longitude - maze.longitudeRadius,
                                                    maze.longitude + maze.longitudeRadius);
            const double set = random.uniform();
            const double turn = random.uniform(-8, 8);
            const double length = random.uniform(60, 160);
            const double width = random.uniform(9, 16);
            const double depth = random.uniform(4, 6);
            const double pits = random.uniform();
            const double reach = std::hypot((latitude - maze.latitude) / maze.latitudeRadius,
                                            (longitude - maze.longitude) / maze.longitudeRadius);
            if (reach > 1)
                continue;
            const double azimuth = setAzimuths[set < 0.4 ? 0 : set < 0.75 ? 1 : 2] + turn;
            result.push_back(
                graben(latitude, longitude, azimuth, length, width, depth, pits < 0.2));
        }
        return result;
    }();
    return grabens;
}

} // namespace velmora
