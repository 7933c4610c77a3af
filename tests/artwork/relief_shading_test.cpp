#include "render/height_field.h"
#include "render/relief_shading.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

Vec3 tilted(double degrees, double towardsAzimuth)
{
    // The normal of ground sloping up away from `towardsAzimuth`, so facing that way.
    const Vec3 across = sunDirection(towardsAzimuth, 0);
    return (Vec3{0, 0, 1} * std::cos(radians(degrees)) + across * std::sin(radians(degrees)));
}

// Flat open ground is 1 whatever the Sun's height, as each frame of a mosaic is stretched;
// slopes turned to the Sun are brighter and slopes turned away darker; in shade only the fill
// is left, and walls facing the sunlit ground across from them catch more of it.
TEST(ReliefBrightness, EvensOutTheSunAndShadesSlopesAndShadows)
{
    const Vec3 flat{0, 0, 1};
    for (const double elevation : {5.0, 20.0, 40.0}) {
        SCOPED_TRACE(elevation);
        const Vec3 sun = sunDirection(0, elevation);
        EXPECT_NEAR(reliefBrightness(flat, sun, 1, 0), 1, 1e-12);
        EXPECT_GT(reliefBrightness(tilted(15, 0), sun, 1, 0), 1.1);
        EXPECT_LT(reliefBrightness(tilted(15, 180), sun, 1, 0), 0.9);
        EXPECT_NEAR(reliefBrightness(flat, sun, 0, 0.2), 0.2, 1e-12);
        EXPECT_GT(reliefBrightness(tilted(20, 180), sun, 0, 0.2), 0.25);
        EXPECT_LT(reliefBrightness(tilted(20, 0), sun, 0, 0.2), 0.15);
    }
}

} // namespace
} // namespace velmora::test
