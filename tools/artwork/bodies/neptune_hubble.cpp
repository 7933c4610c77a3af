#include "bodies/neptune_system.h"
#include "bodies/neptune_vortex.h"
#include "render/banded_atmosphere.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The dark spot that the telescope found in the northern hemisphere in November 1994, after the
// great dark spot of 1989 had vanished; like that one it is an Earth-sized oval.
constexpr Vortex northernDarkSpot{15, 32, 16, 7.5};

// A bright cloud of methane ice high above the blue deck, drawn out along its latitude;
// positions and half sizes in degrees.
struct HighCloud {
    double latitude;
    double longitude;
    double halfLength;
    double halfWidth;
    double brightness;
};

constexpr HighCloud highClouds[] = {
    // Along the northern dark spot's poleward edge and trailing it, as the clouds beside the
    // great dark spot of 1989 did.
    {41, 6, 14, 3.2, 1.6},
    {40, 28, 9, 2.6, 1.3},
    {37, -14, 10, 2.2, 0.9},
    {26.5, 30, 7, 2.0, 0.8},
    // The bright band of the southern mid-latitudes, broken into patches, strongest on the
    // hemisphere opposite the spot.
    {-31, 190, 20, 4.5, 1.3},
    {-35, 230, 13, 3.2, 1.2},
    {-28, 158, 10, 2.8, 1.0},
    {-38, 170, 12, 2.2, 0.8},
    {-33, 115, 12, 2.8, 0.6},
    {-34, 40, 9, 2.2, 0.5},
    {-37, 300, 15, 2.5, 0.6},
    {-45, 205, 28, 2.0, 0.7},
    {-46, -15, 20, 1.6, 0.4},
    // A few streaks in the north away from the spot.
    {25, 215, 16, 2.8, 0.8},
    {29, 172, 9, 2.0, 0.5},
    {23, 300, 10, 2.5, 0.6},
    // Small bright features near the south pole.
    {-68, 195, 30, 2.5, 0.6},
    {-71, 40, 20, 2.0, 0.3},
};

// Neptune as the telescope's colour composites showed it: aqua blue with a dark blue belt just
// south of the equator, a dark greenish band round the south polar region, bright high clouds
// tinted a little pink by the near-infrared methane image, and a bright limb of high haze.
class HubbleNeptuneSurface final : public Surface {
public:
    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double latitude = latitudeOf(p);
        const double longitude = longitudeOf(p);
        // The belts undulate a little, so no two longitudes show them quite alike.
        const double sway =
            (2.5 * std::sin(radians(longitude + 40)) + 1.5 * std::sin(radians(3 * longitude))) *
            smoothstep(45, 25, std::abs(latitude));
        Rgb colour = m_bands.at(fromLatLon(latitude + sway, longitude), footprint);

        const VortexPoint spot = relativeTo(northernDarkSpot, longitude, latitude);
        colour = mix(colour, srgb(0x13287a), 0.95 * smoothstep(1.05, 0.45, spot.r()));

        double cloud = 0;
        for (const HighCloud& c : highClouds) {
            const double along = std::remainder(longitude - c.longitude, 360.0) / c.halfLength;
            const double across = (latitude - c.latitude) / c.halfWidth;
            cloud = std::max(cloud, c.brightness * std::exp(-along * along - across * across));
        }
        const double grain =
            m_noise.fbm(Vec3{p.x * 4, p.y * 4, p.z * 20}, octavesFor(20, footprint, 3));
        return mix(colour, srgb(0xfbeef2), clamp01(cloud * (1.2 + 0.5 * grain)));
    }

private:
    BandedAtmosphere m_bands{{
                                 {-90, srgb(0x78bcdc)},
                                 {-74, srgb(0x5aa8cc)},
                                 {-66, srgb(0x3f8a7c)}, // the band that absorbs blue light
                                 {-54, srgb(0x56a2c6)},
                                 {-24, srgb(0x4e92d0)},
                                 {-18, srgb(0x2d5cb0)}, // the dark belt under the equatorial jet
                                 {-4, srgb(0x4a90d0)},
                                 {20, srgb(0x5aa2d4)},
                                 {50, srgb(0x66acd4)},
                             },
                             0x4ea0,
                             1.5,
                             0.05};
    Noise m_noise{0x4ea1};
};

} // namespace

BodyModel hubbleNeptuneModel()
{
    BodyModel model;
    model.surface = std::make_shared<HubbleNeptuneSurface>();
    model.minnaert = 0.85;
    model.haze = srgb(0xb8e4f4) * 0.9;
    model.hazeDepth = 0.18;
    model.hazeHeight = 0.01;
    return model;
}

} // namespace velmora
