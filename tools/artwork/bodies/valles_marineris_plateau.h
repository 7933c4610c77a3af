#pragma once

#include "render/colour.h"
#include "render/crater_population.h"
#include "render/noise.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmora {

// The plateau that Valles Marineris cuts, by latitude and longitude (degrees, east positive):
// smooth young lavas towards Tharsis in the west, the ridged plains of Lunae Planum to the
// north and of Sinai, Solis and Thaumasia Plana to the south, the old cratered uplands of
// Xanthe and Margaritifer Terrae in the east; dark streaks behind craters, bright dust.
class VallesMarinerisPlateau final {
public:
    VallesMarinerisPlateau(double south, double west, double north, double east);

    // The plains' height above the datum, wrinkle ridges included, craters not.
    double plainsKm(double latitude, double longitude) const;

    // The relief that craters add to the plains.
    double cratersKm(double latitude, double longitude) const;

    // The plateau's colour in full light.
    Rgb colour(double latitude, double longitude) const;

private:
    // A wind streak behind a crater, dark or bright, drawn out downwind.
    struct Streak {
        double x; // km, on the map's plane
        double y;
        double lengthKm;
        double widthKm;
        double tone; // below 0 dark, above 0 bright
    };

    explicit VallesMarinerisPlateau(std::vector<Crater> craters);
    static std::vector<Streak> streaksBehind(const std::vector<Crater>& craters);

    double ridgedPlains(double latitude, double longitude) const;
    double streaksAt(double latitude, double longitude) const;
    static std::int64_t streakCell(double xKm, double yKm);

    Noise m_noise{0x7a11e9};
    std::vector<Streak> m_streaks;
    // The streaks that reach into each square of a lattice over the map, in their order.
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> m_streakCells;
    CraterPopulation m_craters;
};

} // namespace velmora
