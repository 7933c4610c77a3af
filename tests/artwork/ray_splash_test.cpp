#include "render/ray_splash.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr double footprint = 1e-3;

// A mapped ray runs out along its bearing, counted from north through east, and reaches as far
// as it is long; beside it the ground stays as it was.
TEST(RaySplash, CastsAMappedRayAlongItsBearing)
{
    constexpr MappedRay eastward[] = {{90, 30, 0.5}};
    const SplashShape bare{.nimbus = 0, .nimbusReach = 0.5, .reach = 2, .strength = 0};
    const RaySplash crater(7, 0, 0, radians(1), bare, eastward);
    struct Case {
        const char* what;
        double latitude;
        double longitude;
        bool lit;
    };
    const Case cases[] = {
        {"east, along the ray", 0, 15, true},
        {"north, off the ray", 15, 0, false},
        {"west, behind the crater", 0, -15, false},
        {"east, past the ray's end", 0, 35, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double brightness = crater.brightness(fromLatLon(c.latitude, c.longitude), footprint);
        if (c.lit)
            EXPECT_GT(brightness, 0.05);
        else
            EXPECT_LT(brightness, 1e-3);
    }
}

// Round the crater at one distance, a streaky splash leaves dark ground between bright streaks,
// while a soft halo is nearly even; both are gone past their reach.
TEST(RaySplash, BreaksIntoStreaksAsStreakyAsAsked)
{
    struct Range {
        double dimmest = 1;
        double brightest = 0;
    };
    const auto round = [](double streakiness, double distance) {
        const SplashShape shape{.nimbus = 0,
                                .nimbusReach = 0.5,
                                .reach = 10,
                                .strength = 1,
                                .streaks = 40,
                                .streakiness = streakiness};
        const RaySplash crater(11, 0, 0, radians(1), shape);
        Range range;
        for (int step = 0; step < 720; ++step) {
            const double bearing = radians(step * 0.5);
            const Vec3 p = fromLatLon(distance * std::cos(bearing), distance * std::sin(bearing));
            const double b = crater.brightness(p, footprint);
            range = {std::min(range.dimmest, b), std::max(range.brightest, b)};
        }
        return range;
    };
    const Range streaky = round(1, 4);
    EXPECT_LT(streaky.dimmest, 0.05);
    EXPECT_GT(streaky.brightest, 0.3);
    const Range halo = round(0, 4);
    EXPECT_GT(halo.dimmest, 0.5 * halo.brightest);
    EXPECT_EQ(round(1, 11).brightest, 0);
}

} // namespace
} // namespace velmora::test
