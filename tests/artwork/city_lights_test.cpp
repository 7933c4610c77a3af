#include "bodies/north_american_cities.h"
#include "bodies/north_american_roads.h"
#include "render/canvas.h"
#include "render/city_lights.h"
#include "render/colour_ramp.h"
#include "render/vec3.h"

#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int side = 200;
constexpr double kmPerPixel = 10;
const ColourRamp ramp({{0, {0.1, 0.05, 0}}, {0.5, {0.5, 0.3, 0.1}}, {1, {1, 1, 1}}});
const auto everywhere = [](double, double) { return true; };

// Draws the lights on black in three levels; every pixel must be black or one of the levels.
Canvas drawn(const CityLights& lights)
{
    Canvas canvas(side, side);
    lights.draw(canvas, ramp, 3);
    const std::set<std::tuple<double, double, double>> allowed = {
        {0, 0, 0}, {0.1, 0.05, 0}, {0.5, 0.3, 0.1}, {1, 1, 1}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Rgb& p = canvas.at(x, y);
            EXPECT_TRUE(allowed.contains({p.r, p.g, p.b})) << x << "," << y;
        }
    }
    return canvas;
}

int litPixels(const Canvas& canvas, int fromX = 0)
{
    int lit = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = fromX; x < side; ++x)
            lit += canvas.at(x, y).r > 0;
    }
    return lit;
}

TEST(CityLights, GlowOverTheirCoresOnBlackAndGrowWithPopulation)
{
    int previous = 0;
    for (const double population : {50.0, 500.0, 5'000.0}) {
        SCOPED_TRACE(population);
        CityLights lights(side, side, kmPerPixel, everywhere);
        lights.addCity(100, 100, population, 7);
        const Canvas canvas = drawn(lights);
        const int lit = litPixels(canvas);
        EXPECT_GT(lit, 2 * previous);
        EXPECT_GT(canvas.at(100, 100).r, 0.4) << "a city's centre is among its brightest";
        EXPECT_EQ(canvas.at(0, 0).r, 0);
        previous = lit;
    }
}

// With the sea right of x = 100, a coastal city's towns all stand left of it: beyond the glow
// of its core, 11 pixels, the sea stays black.
TEST(CityLights, PutNoTownAtSea)
{
    const auto coastAt100 = [](double x, double) { return x < 100; };
    CityLights inland(side, side, kmPerPixel, everywhere);
    CityLights coastal(side, side, kmPerPixel, coastAt100);
    inland.addCity(100, 100, 5'000, 3);
    coastal.addCity(100, 100, 5'000, 3);
    EXPECT_GT(litPixels(drawn(inland), 112), 0);
    EXPECT_EQ(litPixels(drawn(coastal), 112), 0);
}

// A road's towns stand along it, and are larger where more people live about it: far from any
// city they are too small to show.
TEST(CityLights, StringTownsAlongRoadsBusierNearCities)
{
    CityLights empty(side, side, kmPerPixel, everywhere);
    empty.addRoad(10, 100, 190, 100, 5);
    EXPECT_EQ(litPixels(drawn(empty)), 0);

    CityLights city(side, side, kmPerPixel, everywhere);
    city.addCity(100, 115, 3'000, 1);
    const Canvas cityAlone = drawn(city);
    city.addRoad(10, 100, 190, 100, 5);
    const Canvas withRoad = drawn(city);
    int added = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (withRoad.at(x, y).r > cityAlone.at(x, y).r) {
                ++added;
                EXPECT_LE(std::abs(y + 0.5 - 100), 3) << x << "," << y;
            }
        }
    }
    EXPECT_GT(added, 10);
}

// A sign slip in the table would put a city in another continent or off the picture.
TEST(NorthAmericanCities, LieBetweenMexicoAndCanadaWithTheirPopulations)
{
    for (const City& city : northAmericanCities()) {
        SCOPED_TRACE(city.name);
        EXPECT_GT(city.latitude, 24);
        EXPECT_LT(city.latitude, 53);
        EXPECT_GT(city.longitude, -125);
        EXPECT_LT(city.longitude, -65);
        EXPECT_GT(city.population, 10);
        EXPECT_LT(city.population, 20'000);
    }
}

// Every stop of a road is a city of the table, and the next one is a day's drive on, so a road
// never jumps to a namesake across the country (Portland OR for Portland ME).
TEST(NorthAmericanRoads, RunFromCityToNearbyCity)
{
    std::map<std::string_view, Vec3> places;
    for (const City& city : northAmericanCities())
        places.emplace(city.name, fromLatLon(city.latitude, city.longitude));
    for (const Road& road : northAmericanRoads()) {
        SCOPED_TRACE(road.name);
        ASSERT_GE(road.through.size(), 2u);
        for (std::size_t i = 0; i < road.through.size(); ++i) {
            SCOPED_TRACE(road.through[i]);
            ASSERT_TRUE(places.contains(road.through[i]));
            if (i == 0)
                continue;
            const double km =
                6371 * std::acos(places[road.through[i - 1]].dot(places[road.through[i]]));
            EXPECT_GT(km, 10);
            EXPECT_LT(km, 850);
        }
    }
}

} // namespace
} // namespace velmora::test
