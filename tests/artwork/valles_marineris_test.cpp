#include "bodies/valles_marineris.h"
#include "bodies/valles_marineris_plateau.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const VallesMarineris& terrain()
{
    static const VallesMarineris model(-23, -101, 8.5, -35);
    return model;
}

// The chasmata lie where the maps put them, their floors sunk deep below the plateau beside
// them, from Ius in the west to Capri in the east.
TEST(VallesMarineris, PutsTheChasmataWhereTheMapsHaveThem)
{
    struct Case {
        const char* what;
        double latitude, longitude;    // on the floor
        double plateauLat, plateauLon; // on the plateau beside it
        double depthKm;                // at the least
    };
    const Case cases[] = {
        {"Ius", -7.7, -85, -11.5, -84, 5},   {"Melas", -10.4, -71.5, -14, -71.5, 6},
        {"Candor", -6.0, -71, -2, -72, 5},   {"Coprates", -13.2, -61.5, -16, -61, 6},
        {"Capri", -10.3, -45, -9.5, -52, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VallesMarineris::Ground floor = terrain().at(c.latitude, c.longitude);
        const VallesMarineris::Ground plateau = terrain().at(c.plateauLat, c.plateauLon);
        EXPECT_GT(floor.floor, 0.9);
        EXPECT_EQ(plateau.floor, 0);
        EXPECT_EQ(plateau.wall, 0);
        EXPECT_GT(plateau.heightKm - floor.heightKm, c.depthKm);
    }
}

// The light-toned layered mounds rise kilometres above the floors around them.
TEST(VallesMarineris, RaisesLayeredMoundsFromTheFloors)
{
    struct Case {
        const char* what;
        double latitude, longitude; // on the mound
    };
    const VallesMarineris::Ground candorFloor = terrain().at(-6.0, -71);
    const Case mounds[] = {{"Ceti Mensa", -5.7, -76.5}, {"Candor Mensa", -6.6, -73.2}};
    for (const Case& c : mounds) {
        SCOPED_TRACE(c.what);
        const VallesMarineris::Ground mound = terrain().at(c.latitude, c.longitude);
        EXPECT_GT(mound.deposit, 0.9);
        EXPECT_GT(mound.heightKm - candorFloor.heightKm, 3);
    }
    EXPECT_EQ(candorFloor.deposit, 0);
}

// Aurorae Chaos is sunk below the plateau, its floor crowded with knobs that stand well above
// the clefts between them.
TEST(VallesMarineris, BreaksAuroraeChaosIntoKnobs)
{
    double lowest = 1e9;
    double highest = -1e9;
    double sum = 0;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            const double height = terrain().at(-10 + 0.3 * i, -38.5 + 0.3 * j).heightKm;
            lowest = std::min(lowest, height);
            highest = std::max(highest, height);
            sum += height;
        }
    }
    const double plateau = terrain().at(-3, -40).heightKm;
    EXPECT_GT(plateau - sum / 144, 1.5);
    EXPECT_GT(highest - lowest, 2);
}

// West of Ius the plateau breaks up into the maze of Noctis Labyrinthus; north of the canyons
// Lunae Planum stays whole.
TEST(VallesMarineris, BreaksUpThePlateauOnlyInNoctisLabyrinthus)
{
    const auto troughShare = [](double south, double west) {
        int inTroughs = 0;
        for (int i = 0; i < 10; ++i) {
            for (int j = 0; j < 10; ++j) {
                const VallesMarineris::Ground g = terrain().at(south + 0.4 * i, west + 0.4 * j);
                inTroughs += g.wall > 0 || g.floor > 0 ? 1 : 0;
            }
        }
        return inTroughs / 100.0;
    };
    EXPECT_GT(troughShare(-9, -100), 0.3);
    EXPECT_EQ(troughShare(2, -70), 0);
}

// The old uplands of Margaritifer Terra are crowded with craters; the young Tharsis lavas in
// the west have buried most of them.
TEST(VallesMarinerisPlateau, CratersTheOldUplandsMoreThanTheTharsisLavas)
{
    static const VallesMarinerisPlateau plateau(-23, -101, 8.5, -35);
    // How much of an area 8 degrees square crater rims and bowls take up.
    const auto cratered = [](double south, double west) {
        int pitted = 0;
        for (int i = 0; i < 40; ++i) {
            for (int j = 0; j < 40; ++j)
                pitted += std::abs(plateau.cratersKm(south + 0.2 * i, west + 0.2 * j)) > 0.05;
        }
        return pitted;
    };
    EXPECT_GT(cratered(-23, -45), 1.5 * cratered(-1, -101));
}

} // namespace
} // namespace velmora::test
