#include "bodies/neptune_system.h"
#include "bodies/neptune_vortex.h"
#include "render/banded_atmosphere.h"
#include "render/falloff.h"
#include "render/random.h"

#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr Vortex greatDarkSpot{0, -20, 16, 7.5};
constexpr Vortex scooter{-8, -42, 5, 1.6};
constexpr Vortex smallDarkSpot{-12, -54, 4.5, 2.6};

// One brush stroke of cirrus over the spot's rim, in the spot's polar coordinates: it follows
// the winds round the spot and drifts outwards as it goes.
struct Stroke {
    double r;
    double angle;
    double halfLength; // radians
    double halfWidth;  // half axes
    double brightness;
};

constexpr double strokeDrift = 0.09; // half axes outwards per radian round the spot

// Where a group of strokes lies and how they are shaped, each from its least to its most.
// Strokes bunch towards the group's middle angle and towards its inner edge, and fade outwards.
struct StrokeGroup {
    int count;
    double r;
    double rSpread;
    double angle;
    double angleSpread;
    double shortest; // half lengths, radians
    double longest;
    double thinnest; // half widths, half axes
    double widest;
    double faintest;
    double brightest;
};

const StrokeGroup strokeGroups[] = {
    {12, 1.12, 0.12, -2.2, 0.3, 0.15, 0.3, 0.05, 0.09, 0.7, 1.0},   // the south-western bank
    {16, 1.02, 0.18, 1.3, 0.6, 0.1, 0.35, 0.012, 0.035, 0.3, 0.8},  // over the northern rim
    {62, 1.0, 0.65, -1.9, 1.2, 0.12, 0.5, 0.012, 0.045, 0.35, 1.0}, // over the southern rim
};

std::vector<Stroke> scatterStrokes(std::uint64_t seed)
{
    Random random(seed);
    std::vector<Stroke> strokes;
    for (const StrokeGroup& group : strokeGroups) {
        for (int i = 0; i < group.count; ++i) {
            const double out = random.uniform();
            const double first = random.uniform();
            const double second = random.uniform();
            const double spread = first + second - 1; // triangular about 0
            strokes.push_back({group.r + group.rSpread * out * out,
                               group.angle + group.angleSpread * spread,
                               random.uniform(group.shortest, group.longest),
                               random.uniform(group.thinnest, group.widest),
                               random.uniform(group.faintest, group.brightest) * (1 - 0.5 * out)});
        }
    }
    return strokes;
}

// Deep blue belts and paler zones, the great dark spot at 20 degrees south with white cirrus
// along its southern edge, the bright "scooter" further south and the second dark spot with its
// bright core, and streaks of high cloud drawn out along the latitudes.
class VoyagerNeptuneSurface final : public Surface {
public:
    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double latitude = latitudeOf(p);
        const double longitude = longitudeOf(p);
        Rgb colour = m_bands.at(p, footprint);

        colour = withDarkSpot(colour, relativeTo(greatDarkSpot, longitude, latitude), footprint);
        colour = withSmallDarkSpot(colour, relativeTo(smallDarkSpot, longitude, latitude));

        // High cirrus: streaks drawn out along the latitudes where the winds shear them.
        const double belts = bell(latitude - 27, 5) + bell(latitude + 33, 3) * 0.6 +
                             bell(latitude + 67, 2.5) * 0.15 + bell(latitude - 12, 3) * 0.3;
        double cirrus = belts > 0.002 ? streaks(p, footprint) * belts : 0;
        cirrus += companionCloud(relativeTo(greatDarkSpot, longitude, latitude), footprint);
        cirrus += scooterCloud(relativeTo(scooter, longitude, latitude), footprint);
        return mix(colour, srgb(0xeef3ff), clamp01(cirrus));
    }

private:
    double streaks(const Vec3& p, double footprint) const
    {
        const Vec3 warp = m_noise.fbm3(Vec3{p.x, p.y, p.z * 6} * 2, octavesFor(12, footprint, 3));
        const Vec3 streaked = Vec3{p.x * 3, p.y * 3, p.z * 40} + warp * 0.8;
        return smoothstep(0.4, 0.95,
                          m_noise.fbm(streaked + Vec3{3, 8, 1}, octavesFor(40, footprint, 5)));
    }

    // The spot turns anticlockwise, as a southern anticyclone does: its dark lanes and the
    // cirrus over its rim are wound round it in spirals.
    Rgb withDarkSpot(Rgb colour, VortexPoint at, double footprint) const
    {
        const double r = at.r();
        if (r > 2.4)
            return colour;
        const double local = footprint / radians(greatDarkSpot.halfHeight);
        const double angle = std::atan2(at.y, at.x);
        const double edge =
            r + 0.05 * m_noise.fbm(Vec3{at.x * 4, at.y * 4, 1.5}, octavesFor(4, local, 5));
        const double wound = angle - 1.3 * (1 - r);
        const double lanes = m_noise.fbm(
            Vec3{std::cos(wound) * 1.5, std::sin(wound) * 1.5, r * 7 + 4}, octavesFor(7, local, 5));
        const Rgb collar =
            mix(colour, srgb(0x6d96ec), clamp01(0.45 * bell(edge - 1.28, 0.3) * (1 + 0.5 * lanes)));
        const Rgb core = mix(srgb(0x141d66), srgb(0x2b3d98),
                             clamp01(smoothstep(0.97, 0.45, r) * 0.75 + 0.35 * lanes));
        return mix(collar, core, smoothstep(1.04, 0.86, edge));
    }

    Rgb withSmallDarkSpot(Rgb colour, VortexPoint at) const
    {
        const double r = at.r();
        colour = mix(colour, srgb(0x223386), smoothstep(1.0, 0.65, r));
        return mix(colour, srgb(0xdfe8ff), 0.9 * smoothstep(0.35, 0.1, r));
    }

    // The white clouds along the spot's rim, as brush strokes with a fibrous grain.
    double companionCloud(VortexPoint at, double footprint) const
    {
        const double r = at.r();
        if (r < 0.85 || r > 1.9)
            return 0;
        const double local = footprint / radians(greatDarkSpot.halfHeight);
        const double angle = std::atan2(at.y, at.x);
        double cloud = 0;
        for (const Stroke& stroke : m_strokes) {
            if (std::abs(r - stroke.r) > 3 * stroke.halfWidth + strokeDrift * stroke.halfLength)
                continue;
            const double along = std::remainder(angle - stroke.angle, 2 * pi) / stroke.halfLength;
            if (std::abs(along) >= 1)
                continue;
            const double across =
                (r - stroke.r - strokeDrift * along * stroke.halfLength) / stroke.halfWidth;
            if (std::abs(across) > 3)
                continue;
            const double taper = 1 - along * along;
            cloud = std::max(cloud, stroke.brightness * taper * taper * std::exp(-across * across));
        }
        if (cloud <= 0)
            return 0;
        const double grain = m_noise.fbm(Vec3{angle * 12, r * 45, 9.5}, octavesFor(45, local, 4));
        return cloud * (0.75 + 0.4 * grain) * 1.3;
    }

    // A bright head at the east and streaks trailing from it to the west.
    double scooterCloud(VortexPoint at, double footprint) const
    {
        if (std::abs(at.y) > 2 || at.x < -3 || at.x > 1.5)
            return 0;
        const double local = footprint / radians(scooter.halfHeight);
        const double grain = m_noise.fbm(Vec3{at.x * 2, at.y * 8, 7.5}, octavesFor(8, local, 4));
        double cloud = std::exp(-((at.x - 0.4) * (at.x - 0.4) / 0.12 + at.y * at.y / 0.35));
        for (const double row : {-0.55, 0.0, 0.5}) {
            const double trail = smoothstep(-2.8, -0.5, at.x + row) * smoothstep(0.9, 0.3, at.x);
            cloud = std::max(cloud, 0.8 * trail * bell(at.y - row - 0.12 * at.x, 0.14));
        }
        return cloud * (0.8 + 0.4 * grain) * 1.2;
    }

    BandedAtmosphere m_bands{{
                                 {-90, srgb(0x4f76d6)},
                                 {-74, srgb(0x4468cc)},
                                 {-62, srgb(0x3154b8)},
                                 {-46, srgb(0x3a5ec8)},
                                 {-30, srgb(0x4166d0)},
                                 {-8, srgb(0x3a5cca)},
                                 {12, srgb(0x4468d2)},
                                 {35, srgb(0x4f75d8)},
                                 {55, srgb(0x587cd8)},
                             },
                             0x4e9a,
                             3.0,
                             0.1};
    Noise m_noise{0x4e9b};
    std::vector<Stroke> m_strokes = scatterStrokes(0x4e9c);
};

} // namespace

BodyModel voyagerNeptuneModel()
{
    BodyModel model;
    model.surface = std::make_shared<VoyagerNeptuneSurface>();
    model.minnaert = 0.8;
    model.twilight = 0.05;
    model.haze = srgb(0x8fb0f4) * 0.6;
    model.hazeDepth = 0.05;
    model.hazeHeight = 0.008;
    return model;
}

} // namespace velmora
