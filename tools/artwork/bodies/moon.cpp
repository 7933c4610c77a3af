#include "bodies/moon.h"

#include "bodies/moon_maria.h"
#include "render/crater_field.h"
#include "render/falloff.h"
#include "render/noise.h"
#include "render/rayed_crater.h"
#include "render/spot_field.h"
#include "render/tangent_frame.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace velmora {
namespace {

// Tycho's main rays as the full Moon shows them: the longest runs north-north-east across the
// central highlands and Mare Serenitatis, others cross Mare Nubium and reach Mare Nectaris.
constexpr MappedRay tychoRays[] = {
    {29, 70, 0.22},  {14, 45, 0.22},  {352, 40, 0.22}, {334, 30, 0.22},
    {305, 34, 0.22}, {253, 33, 0.22}, {186, 24, 0.22}, {118, 30, 0.22},
    {90, 32, 0.22},  {72, 46, 0.22},  {55, 38, 0.22},
};

// A young crater, bright with the ejecta it threw out; the youngest cast long rays, and Tycho
// is ringed by a collar of dark impact melt. Sizes in degrees of arc.
struct YoungCrater {
    double latitude;
    double longitude;
    double radius;
    double brightness;
    int rays; // how many, scattered
    double rayLength;
    double rayWidth;
    double rayStrength; // against the crater's own brightness
    std::span<const MappedRay> mapped = {};
    double collar = 0; // how much darker the ground just outside the rim is
};

constexpr YoungCrater youngCraters[] = {
    {-43.3, -11.2, 1.4, 1.2, 36, 12, 0.5, 0.4, tychoRays, 0.35}, // Tycho
    {9.6, -20.1, 1.6, 0.35, 36, 20, 0.5, 1.1},                   // Copernicus
    {8.1, -38.0, 0.55, 0.4, 16, 8, 0.2, 0.8},                    // Kepler
    {23.7, -47.4, 0.65, 1.0, 10, 7, 0.3, 0.4},                   // Aristarchus
    {16.1, 46.8, 0.5, 0.7, 10, 11, 0.3, 0.4},                    // Proclus
    {73.4, -10.1, 0.9, 0.5, 12, 18, 0.4, 0.4},                   // Anaxagoras
    {-32.5, 51.6, 0.3, 0.6, 8, 14, 0.2, 0.4},                    // Stevinus A
    {-33.5, 59.0, 0.3, 0.6, 8, 16, 0.2, 0.4},                    // Furnerius A
    {-24.5, -63.7, 0.3, 0.5, 8, 10, 0.2, 0.4},                   // Byrgius A
    {8.2, -77.6, 0.5, 0.5, 10, 12, 0.25, 0.4},                   // Olbers A
    {61.7, 50.3, 0.5, 0.45, 8, 9, 0.2, 0.4},                     // Thales
    {16.3, 16.0, 0.45, 0.6, 6, 5, 0.2, 0.4},                     // Menelaus
    {14.5, 9.1, 0.6, 0.5, 4, 4, 0.2, 0.4},                       // Manilius
    {-1.9, 47.6, 0.25, 0.5, 2, 9, 0.15, 0.4},                    // Messier
    {-0.4, 32.7, 0.2, 0.6, 4, 3, 0.1, 0.4},                      // Censorinus
    {2.8, 17.3, 0.3, 0.5, 4, 3, 0.1, 0.4},                       // Dionysius
    {-8.9, 61.1, 2.2, 0.3, 6, 6, 0.6, 0.4},                      // Langrenus
    {-11.4, 26.4, 1.65, 0.25, 5, 5, 0.5, 0.4},                   // Theophilus
    {-18.2, -1.9, 0.8, 0.25, 0, 0, 0, 0},                        // Arzachel
    {40.6, -1.1, 0.2, 0.5, 0, 0, 0, 0},                          // Mons Piton
    {45.7, -8.9, 0.2, 0.5, 0, 0, 0, 0},                          // Mons Pico
};

class MoonSurface final : public Surface {
public:
    MoonSurface()
    {
        std::uint64_t seed = 0x7c0a;
        for (const YoungCrater& c : youngCraters) {
            const RaySpread rays{.count = c.rays,
                                 .length = radians(c.rayLength),
                                 .width = radians(c.rayWidth),
                                 .strength = c.rayStrength,
                                 .nimbus = 0.45,
                                 .emergence = 2 + 2 * c.radius,
                                 .feathering = 1};
            m_craters.push_back(
                {RayedCrater(seed++, c.latitude, c.longitude, radians(c.radius), rays, c.mapped),
                 fromLatLon(c.latitude, c.longitude), radians(c.radius), c.brightness, c.collar});
        }
    }

    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double broad = m_noise.fbm(p * 3, octavesFor(3, footprint, 3));
        const double blotch = m_noise.fbm(p * 9 + Vec3{4, 1, 7}, octavesFor(9, footprint, 4));
        const double grain = m_noise.fbm(p * 40 + Vec3{3, 8, 1}, octavesFor(40, footprint, 3));
        const double patches = m_noise.fbm(p * 18 + Vec3{7, 2, 4}, octavesFor(18, footprint, 2));

        const MareMap::Sample mare = m_maria.at(p, footprint);
        // The highlands next to the plains are greyed by the basalt that impacts threw over them.
        const Rgb highland = srgb(0xbbb8b2) *
                             (1 + 0.12 * broad + 0.08 * blotch + 0.1 * patches + 0.05 * grain) *
                             (1 - 0.2 * mare.inland);
        // Lava flows of different ages and the highland dust thrown over the plains' margins.
        const double flows = m_noise.fbm(p * 5 + Vec3{9, 3, 5}, octavesFor(5, footprint, 6));
        const double darkness = clamp01((mare.darkness + 0.3 * flows + 0.1 * patches) *
                                        (0.55 + 0.45 * smoothstep(0.2, 0.9, mare.inland)));
        const Rgb basalt =
            mix(srgb(0x8e8c88), srgb(0x4d4e52), darkness) * (1 + 0.05 * blotch + 0.04 * grain);
        Rgb colour = mix(highland, basalt, mare.cover);

        // Crater walls, brighter than the level ground: the steeper the fresher.
        colour = colour *
                 (1 + (1 - 0.85 * mare.cover) * std::min(0.15 * craterSlope(p, footprint), 0.15));

        // Small fresh craters, bright with their ejecta; the old highlands hold far more of them
        // than the plains.
        const SpotField::Hit pit = m_pits.nearest(p);
        const double fresh =
            pit.tone * pit.tone * (1 - 0.8 * mare.cover) *
            (0.6 * smoothstep(1.0, 0.3, pit.distance) + 0.2 * smoothstep(2.5, 1.0, pit.distance));
        colour = mix(colour, srgb(0xdedcd8), fresh);

        double glow = 0;
        double collar = 0;
        for (const Bright& c : m_craters) {
            glow += c.brightness * c.crater.brightness(p, footprint);
            if (c.collar > 0) {
                const double r = std::acos(std::min(p.dot(c.centre), 1.0)) / c.radius;
                collar = std::max(collar, c.collar * bell(r - 1.7, 0.5));
            }
        }
        return mix(colour, srgb(0xeceae6), clamp01(glow)) * (1 - collar);
    }

private:
    double craterSlope(const Vec3& p, double footprint) const
    {
        const TangentFrame frame(p);
        const double step = footprint;
        const double h = m_relief.height(p, footprint);
        const double he = m_relief.height((p + frame.east() * step).normalised(), footprint);
        const double hn = m_relief.height((p + frame.north() * step).normalised(), footprint);
        return std::hypot(he - h, hn - h) / step;
    }

    struct Bright {
        RayedCrater crater;
        Vec3 centre;
        double radius; // radians
        double brightness;
        double collar;
    };

    MareMap m_maria;
    Noise m_noise{0x300a};
    CraterField m_relief{0x300d, 8.0, 5, 0.6};
    SpotField m_pits{0x300b, 2400, radians(0.15), radians(1.0), 2.5};
    std::vector<Bright> m_craters;
};

} // namespace

BodyModel moonModel()
{
    BodyModel model;
    model.surface = std::make_shared<MoonSurface>();
    model.minnaert = 0.6; // the full Moon is nearly as bright at its limb as at its centre
    return model;
}

} // namespace velmora
