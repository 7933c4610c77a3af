#include "render/crater_population.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr CraterScaling scaling{1000, 10, 130};

Vec3 at(double latitude, double longitude)
{
    return fromLatLon(latitude, longitude);
}

// Each crater is entered in every lattice cell its reach overlaps, so walking across many
// cells the height never jumps: a crater missing from a cell would show as a step of at least
// its depth.
TEST(CraterPopulation, FindsEveryCraterWholeAcrossItsCells)
{
    Random random(11);
    std::vector<Crater> craters;
    for (int i = 0; i < 400; ++i) {
        const double latitude = random.uniform(-12, 12);
        const double longitude = random.uniform(-12, 12);
        const double diameterKm = random.uniform(5, 80);
        const double age = random.uniform();
        const double stretch = random.uniform(1, 1.8);
        const double heading = random.uniform(0, 360);
        craters.push_back({latitude, longitude, diameterKm, age, false, stretch, heading});
    }
    const CraterPopulation population(craters, scaling, 12);
    constexpr int steps = 40'000;
    double previous = population.height(at(-1, -10), 0);
    double largestStep = 0;
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double h = population.height(at(-1 + 2 * t, -10 + 20 * t), 0);
        largestStep = std::max(largestStep, std::abs(h - previous));
        previous = h;
    }
    EXPECT_LT(largestStep, 2e-5); // the deepest crater is 3e-3 radii deep
    EXPECT_GT(largestStep, 0);    // the walk met craters at all
}

// The younger of two overlapping craters cuts into the older, whichever comes first in the
// list: in its bowl the older one's relief is gone.
TEST(CraterPopulation, YoungerCraterWipesOutTheOlderWhereItsBowlLies)
{
    const Crater large{0, 0, 120, 0.3};
    const Crater small{0, 3.4, 30, 0.8}; // on the large one's eastern rim
    const Vec3 smallCentre = at(0, 3.4);
    const Vec3 largeFloor = at(0, -1);
    const double alone = CraterPopulation({small}, scaling, 1).height(smallCentre, 0);
    const double largeAlone = CraterPopulation({large}, scaling, 1).height(largeFloor, 0);
    for (const auto& craters : {std::vector{large, small}, std::vector{small, large}}) {
        const CraterPopulation population(craters, scaling, 1);
        EXPECT_DOUBLE_EQ(population.height(smallCentre, 0), alone);
        EXPECT_NEAR(population.height(largeFloor, 0), largeAlone, 1e-9);
    }
    Crater older = small;
    older.age = 0.1;
    const CraterPopulation buried({large, older}, scaling, 1);
    EXPECT_NE(buried.height(smallCentre, 0), alone);
}

// Plains bury the relief of the craters older than they are, by the share asked, and leave
// the younger ones whole.
TEST(CraterPopulation, PlainsBuryOnlyOlderCraters)
{
    const CraterPopulation population({{0, 0, 40, 0.2}, {0, 6, 40, 0.7}}, scaling, 1);
    const Vec3 older = at(0, 0);
    const Vec3 younger = at(0, 6);
    EXPECT_LT(population.height(older, 0), 0);
    EXPECT_DOUBLE_EQ(population.height(older, 0, 0.5, 0.75), 0.25 * population.height(older, 0));
    EXPECT_DOUBLE_EQ(population.height(younger, 0, 0.5, 1), population.height(younger, 0));
}

} // namespace
} // namespace velmora::test
