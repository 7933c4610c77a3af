#include "bodies/moon.h"

#include "bodies/moon_maria.h"
#include "render/crater_field.h"
#include "render/falloff.h"
#include "render/noise.h"
#include "render/random.h"
#include "render/ray_splash.h"
#include "render/sphere_geometry.h"
#include "render/spot_field.h"
#include "render/tangent_frame.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace velmora {
namespace {

// Tycho's long rays as the full Moon shows them: the longest runs north-north-east across the
// central highlands and Mare Serenitatis past Bessel, others cross Mare Nubium, reach Mare
// Nectaris and run over the southern highlands to the limb.
constexpr MappedRay tychoRays[] = {
    {29, 78, 0.7},  {14, 45, 0.6},  {352, 40, 0.7}, {334, 30, 0.6}, {305, 34, 0.7}, {253, 33, 0.6},
    {186, 24, 0.7}, {118, 30, 0.6}, {90, 32, 0.6},  {72, 46, 0.7},  {55, 38, 0.6},
};
// The two straight rays that Messier A casts westwards over Mare Fecunditatis.
constexpr MappedRay messierRays[] = {{266, 4.5, 0.2}, {277, 4.0, 0.2}};

// A young crater, bright with the ejecta it threw out: the spot it makes, radius in degrees of
// arc (for the smallest the bright ground round them), how bright, how its ejecta lie round it,
// and how much darker its collar of impact melt leaves the ground just outside the rim.
struct YoungCrater {
    double latitude;
    double longitude;
    double radius;
    double brightness;
    SplashShape splash;
    std::span<const MappedRay> rays = {};
    double collar = 0;
};

// Splash shapes: nimbus, its reach, the streaks' reach, strength, count and streakiness.
constexpr SplashShape spot{0.6, 1.5, 4, 0.1, 10, 0.5};
constexpr SplashShape smallRays{0.5, 2, 40, 0.3, 14, 1};

constexpr YoungCrater youngCraters[] = {
    {-43.3, -11.2, 1.4, 1.0, {1.0, 1.6, 30, 0.5, 45, 1, 1.0}, tychoRays, 0.5}, // Tycho
    {9.6, -20.1, 1.55, 0.9, {0.8, 2.5, 17, 0.65, 24, 1}},                      // Copernicus
    {8.1, -38.0, 0.52, 0.85, {0.7, 5.0, 20, 0.45, 24, 0.3}},                   // Kepler
    {23.7, -47.4, 0.6, 2.0, {0.5, 1.5, 10, 0.2, 20, 0.6}},                     // Aristarchus
    {16.1, 46.8, 0.46, 0.8, {0.6, 1.5, 28, 0.35, 16, 1}},                      // Proclus
    {73.4, -10.1, 0.85, 0.6, {0.5, 2.0, 18, 0.35, 20, 1}},                     // Anaxagoras
    {61.7, 50.3, 0.52, 0.55, {0.5, 2.0, 18, 0.3, 16, 1}},                      // Thales
    {-32.5, 51.6, 0.3, 0.7, smallRays},                                        // Stevinus A
    {-33.5, 59.0, 0.3, 0.65, smallRays},                                       // Furnerius A
    {-19.9, 57.1, 0.3, 0.6, smallRays},                                        // Petavius B
    {-24.5, -63.7, 0.3, 0.6, smallRays},                                       // Byrgius A
    {8.2, -77.6, 0.4, 0.6, smallRays},                                         // Olbers A
    {31.8, -67.7, 0.3, 0.45, smallRays},                                       // Lichtenberg
    {-2.0, 46.9, 0.25, 0.6, spot, messierRays},                                // Messier A
    {16.3, 16.0, 0.45, 0.7, spot},                                             // Menelaus
    {14.5, 9.1, 0.6, 0.5, spot},                                               // Manilius
    {2.8, 17.3, 0.3, 0.6, spot},                                               // Dionysius
    {-0.4, 32.7, 0.25, 0.8, spot},                                             // Censorinus
    {-3.2, -5.2, 0.25, 0.6, spot},                                             // Mösting A
    {21.8, 17.9, 0.25, 0.4, spot},                                             // Bessel
    {15.4, 23.7, 0.7, 0.4, spot},                                              // Plinius
    {4.1, 10.5, 0.7, 0.4, spot},                                               // Agrippa
    {1.8, 10.2, 0.55, 0.4, spot},                                              // Godin
    {33.9, 1.2, 0.9, 0.4, {0.4, 1.5, 7, 0.2, 20, 1}},                          // Aristillus
    {30.7, 1.5, 0.65, 0.35, {0.4, 1.5, 7, 0.2, 20, 1}},                        // Autolycus
    {26.7, -13.1, 0.55, 0.35, {0.4, 1.5, 6, 0.15, 14, 1}},                     // Timocharis
    {23.3, -29.2, 0.45, 0.35, spot},                                           // Euler
    {20.5, -20.6, 0.32, 0.45, spot},                                           // Pytheas
    {7.5, -59.0, 0.8, 0.45, {0.45, 1.0, 2, 0, 1, 0}},                          // Reiner Gamma
    {-8.9, 61.1, 2.2, 0.35, {0.4, 1.5, 5, 0.2, 20, 1}},                        // Langrenus
    {-11.4, 26.4, 1.65, 0.25, {0.3, 1.2, 3, 0.1, 16, 1}},                      // Theophilus
    {-18.2, -1.9, 1.6, 0.2, spot},                                             // Arzachel
    {40.6, -1.1, 0.2, 0.5, spot},                                              // Mons Piton
    {45.7, -8.9, 0.2, 0.5, spot},                                              // Mons Pico
};

// Besides the named ones, many small young craters too small for a name here, each with a
// little splash of rays.
constexpr int smallRayedCraters = 220;

class MoonSurface final : public Surface {
public:
    MoonSurface()
    {
        std::uint64_t seed = 0x7c0a;
        for (const YoungCrater& c : youngCraters)
            add(seed++, c);
        Random random(0x7d00);
        for (int i = 0; i < smallRayedCraters; ++i) {
            const Vec3 place = randomDirection(random);
            const double radius = random.uniform(0.15, 0.4);
            const double brightness = random.uniform(0.2, 0.55);
            const double reach = random.uniform(10, 50);
            if (place.x < 0.1)
                continue;
            // The plains, younger, hold fewer of them.
            const double plains = m_maria.at(place, 0).cover;
            add(seed++, {latitudeOf(place),
                         longitudeOf(place),
                         radius,
                         brightness * (1 - 0.6 * plains),
                         {0.5, 2, reach, 0.35, 12, 1}});
        }
    }

    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double broad = m_noise.fbm(p * 3, octavesFor(3, footprint, 3));
        const double blotch = m_noise.fbm(p * 9 + Vec3{4, 1, 7}, octavesFor(9, footprint, 4));
        const double patches = m_noise.fbm(p * 20 + Vec3{7, 2, 4}, octavesFor(20, footprint, 3));
        const double grain = m_noise.fbm(p * 60 + Vec3{3, 8, 1}, octavesFor(60, footprint, 3));

        const MareMap::Sample mare = m_maria.at(p, footprint);
        // The highlands next to the plains are greyed by the basalt that impacts threw over them.
        const Rgb highland = srgb(0xbdbab3) *
                             (1 + 0.2 * broad + 0.15 * blotch + 0.12 * patches + 0.1 * grain) *
                             (1 - 0.18 * mare.inland);
        const Rgb basalt = mareColour(p, mare, footprint) * (1 + 0.06 * blotch + 0.07 * grain);
        Rgb colour = mix(highland, basalt, mare.cover);

        // Crater walls, brighter than the level ground: the steeper the fresher.
        colour = colour *
                 (1 + (1 - 0.85 * mare.cover) * std::min(0.15 * craterSlope(p, footprint), 0.15));

        // Small fresh craters, bright with their ejecta; the old highlands hold far more of them
        // than the plains, and the southern highlands most.
        const SpotField::Hit pit = m_pits.nearest(p);
        const double southern = smoothstep(0.1, -0.6, p.z);
        const double visible = std::pow(pit.tone, 2.4 - southern);
        const double fresh =
            visible * (1 - 0.85 * mare.cover) *
            (0.75 * smoothstep(1.0, 0.2, pit.distance) + 0.2 * smoothstep(3.0, 1.0, pit.distance));
        colour = mix(colour, srgb(0xf0eee8), fresh);

        double glow = 0;
        double collar = 0;
        for (const Bright& c : m_craters) {
            glow += c.brightness * c.splash.brightness(p, footprint);
            if (c.collar > 0) {
                const double r = std::acos(std::min(p.dot(c.centre), 1.0)) / c.radius;
                collar = std::max(collar, c.collar * bell(r - 2.2, 0.7));
            }
        }
        // The brightest young ground outshines the rest: Aristarchus most of all.
        const Rgb lit =
            mix(colour * (1 - 0.5 * collar), srgb(0xf0eee8), clamp01(glow) * (1 - collar));
        return mix(lit, srgb(0xffffff), clamp01(glow - 1));
    }

private:
    void add(std::uint64_t seed, const YoungCrater& c)
    {
        m_craters.push_back(
            {RaySplash(seed, c.latitude, c.longitude, radians(c.radius), c.splash, c.rays),
             fromLatLon(c.latitude, c.longitude), radians(c.radius), c.brightness, c.collar});
    }

    // The basalt's tone where the map puts it, varied by lobes of flows of other ages, and
    // paled at the shores by highland dust thrown over the margins.
    Rgb mareColour(const Vec3& p, const MareMap::Sample& mare, double footprint) const
    {
        const Vec3 warp = m_noise.fbm3(p * 6 + Vec3{2, 6, 1}, octavesFor(6, footprint, 4));
        const double field = m_noise.fbm(p * 12 + warp * 0.9, octavesFor(12, footprint, 5));
        const double lobes = 2 * smoothstep(-0.35, 0.35, field) - 1;
        const double flows = 0.6 * lobes + 0.4 * field;
        // Where the shore is soft, the basalt pales into the highland over some tens of
        // kilometres, more along some stretches than others.
        const double patchy =
            smoothstep(-0.3, 0.4, m_noise.fbm(p * 5 + Vec3{1, 9, 4}, octavesFor(5, footprint, 2)));
        const double margin =
            1 - (0.1 + 0.6 * mare.softness * patchy) * smoothstep(0.9, 0.2, mare.inland);
        const double darkness = clamp01((mare.darkness + 0.28 * mare.mottling * flows) * margin);
        const Rgb dark = mix(srgb(0x4c4a47), srgb(0x4a4b4f), mare.blueness);
        return mix(srgb(0x95918a), dark, darkness);
    }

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
        RaySplash splash;
        Vec3 centre;
        double radius; // radians
        double brightness;
        double collar;
    };

    MareMap m_maria;
    Noise m_noise{0x300a};
    CraterField m_relief{0x300d, 8.0, 5, 0.6};
    SpotField m_pits{0x300b, 8000, radians(0.3), radians(1.5), 3};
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
