#include "bodies/moon_maria.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr double footprint = 1.0 / 172; // a pixel of the full Moon's picture

// The plains lie where the Moon's map has them, the right way round: each sits opposite
// highland across the central meridian or the equator, so a map turned over or mirrored fails.
TEST(MareMap, PutsThePlainsWhereTheMapHasThem)
{
    struct Case {
        const char* what;
        double latitude;
        double longitude;
        bool mare;
    };
    const Case cases[] = {
        {"Mare Imbrium", 33, -16, true},
        {"its mirror across the equator, south of Mare Nubium", -33, -16, false},
        {"Mare Humorum", -24.4, -38.6, true},
        {"its mirror across the central meridian, south of Mare Nectaris", -24.4, 38.6, false},
        {"Mare Crisium", 17, 59, true},
        {"Mare Tranquillitatis", 8.5, 31.4, true},
        {"Oceanus Procellarum", 15, -55, true},
        {"Mare Frigoris", 57, 0, true},
        {"the highlands round Tycho", -45, -5, false},
        {"Copernicus, an island in the plains", 9.6, -20.1, false},
        {"the Carpathians, between Imbrium and Copernicus", 15.3, -22, false},
        {"the Apennines, on Imbrium's south-east", 20, -1, false},
        {"Sinus Iridum, Imbrium's bay", 45, -32, true},
        {"the Jura mountains round Sinus Iridum", 50.5, -33, false},
        {"the strait from Serenitatis into Tranquillitatis", 17, 24.5, true},
        {"the far side", 10, 180, false},
    };
    const MareMap maria;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MareMap::Sample sample = maria.at(fromLatLon(c.latitude, c.longitude), footprint);
        if (c.mare)
            EXPECT_GT(sample.cover, 0.9);
        else
            EXPECT_LT(sample.cover, 0.1);
    }
}

// The tones that tell the plains apart at full Moon.
TEST(MareMap, TintsEachPlainAsTheFullMoonShowsIt)
{
    struct Place {
        double latitude;
        double longitude;
    };
    struct Case {
        const char* what;
        Place darker;
        Place paler;
    };
    const Case darker[] = {
        {"Tranquillitatis against the middle of Serenitatis", {8.5, 31.4}, {27, 18}},
        {"Serenitatis's border against its middle", {19, 15}, {27, 18}},
        {"south-western Imbrium against its north", {24, -28}, {42, -12}},
    };
    const MareMap maria;
    const auto at = [&](Place place) {
        return maria.at(fromLatLon(place.latitude, place.longitude), footprint);
    };
    for (const Case& c : darker) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(at(c.darker).darkness, at(c.paler).darkness + 0.15);
    }
    EXPECT_GT(at({8.5, 31.4}).blueness, at({27, 18}).blueness + 0.5)
        << "Tranquillitatis is bluer than Serenitatis";
}

} // namespace
} // namespace velmora::test
