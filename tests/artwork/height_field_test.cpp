#include "render/height_field.h"

#include <cmath>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

TEST(HeightField, PointsTheSunWhereItsAzimuthAndElevationSay)
{
    struct Case {
        double azimuth;
        double elevation;
        Vec3 expected;
    };
    const Case cases[] = {
        {0, 0, {0, -1, 0}}, // the top of the picture
        {90, 0, {1, 0, 0}}, // its right
        {180, 0, {0, 1, 0}},
        {30, 90, {0, 0, 1}}, // overhead
    };
    for (const Case& c : cases) {
        const Vec3 sun = sunDirection(c.azimuth, c.elevation);
        EXPECT_NEAR(sun.x, c.expected.x, 1e-12);
        EXPECT_NEAR(sun.y, c.expected.y, 1e-12);
        EXPECT_NEAR(sun.z, c.expected.z, 1e-12);
    }
}

// A cliff 20 pixels high with the Sun behind it at 45 degrees shades the ground below it for 20
// pixels; beyond, and on top, the flat ground takes the light at the Sun's elevation.
TEST(HeightField, CliffCastsAShadowAsLongAsItsHeightSays)
{
    HeightField field(80, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 10; ++x)
            field.at(x, y) = 20;
    }
    const std::vector<double> light = field.sunlight(sunDirection(270, 45));
    const auto at = [&](int x) { return light[static_cast<std::size_t>(2 * 80 + x)]; };
    const double flat = std::sin(radians(45));
    EXPECT_NEAR(at(4), flat, 1e-12);
    EXPECT_EQ(at(13), 0);
    EXPECT_EQ(at(28), 0);
    EXPECT_NEAR(at(33), flat, 1e-12);
}

// The Sun's disc sets behind the cliff's edge gradually: half of it shows where the edge stands
// at the Sun's own elevation, and the band from full shade to full Sun widens in proportion to
// the cliff's height, as a penumbra does with its distance from what casts it.
TEST(HeightField, SoftensShadowEdgesInProportionToTheirDistance)
{
    constexpr double sunRadius = 3;
    // The share `fromFoot` pixels out from the foot of a cliff `cliff` pixels high, with the Sun
    // behind it at 45 degrees.
    const auto shareAt = [&](int cliff, int fromFoot) {
        HeightField field(400, 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 10; ++x)
                field.at(x, y) = cliff;
        }
        const std::vector<double> share = field.sunShare(sunDirection(270, 45), sunRadius);
        return share[static_cast<std::size_t>(400 + 9 + fromFoot)];
    };
    for (const int cliff : {20, 40}) {
        SCOPED_TRACE(cliff);
        EXPECT_EQ(shareAt(cliff, cliff / 2), 0);
        EXPECT_NEAR(shareAt(cliff, cliff), 0.5, 1e-9);
        EXPECT_EQ(shareAt(cliff, cliff * 8 / 5), 1);
    }
    const double inPenumbra = shareAt(20, 19);
    EXPECT_GT(inPenumbra, 0.05);
    EXPECT_LT(inPenumbra, 0.45);
    EXPECT_NEAR(shareAt(40, 38), inPenumbra, 1e-9);
    EXPECT_EQ(HeightField(4, 4).sunShare(sunDirection(0, 10), sunRadius)[5], 1); // flat ground
}

} // namespace
} // namespace velmora::test
