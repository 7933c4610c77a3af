#include "render/rayed_crater.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// A mapped ray runs out along its bearing, counted from north through east, and reaches as far
// as it is long; beside it the ground beyond the nimbus stays as it was.
TEST(RayedCrater, CastsAMappedRayAlongItsBearing)
{
    constexpr MappedRay eastward[] = {{90, 30, 0.5}};
    const RayedCrater crater(7, 0, 0, radians(1), RaySpread{0, 0, 0, 1, 0}, eastward);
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
        const double brightness = crater.brightness(fromLatLon(c.latitude, c.longitude), 1e-3);
        if (c.lit)
            EXPECT_GT(brightness, 0.05);
        else
            EXPECT_LT(brightness, 1e-3);
    }
}

} // namespace
} // namespace velmora::test
