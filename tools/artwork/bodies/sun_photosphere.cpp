#include "bodies/sun_views.h"
#include "render/noise.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

constexpr double umbraShare = 0.42; // of a spot's radius
constexpr double umbraLight = 0.12;
constexpr double penumbraLight = 0.68;

struct Spot {
    Vec3 centre;
    double radius = 0; // of the penumbra, in body radii
};

class PhotosphereSurface final : public Surface {
public:
    PhotosphereSurface(std::span<const SunspotGroup> groups, const Vec3& viewer, std::uint64_t seed)
        : m_noise(seed), m_viewer(viewer)
    {
        Random random(seed ^ 0x5b075);
        for (const SunspotGroup& group : groups) {
            // Joy's law: the leading spot lies a little nearer the equator.
            const double tilt = (group.latitude > 0 ? -1 : 1) * group.length * 0.15;
            const auto place = [&](double along, double across, double radiusDegrees) {
                const double latitude = group.latitude + tilt * along + across;
                const double longitude =
                    group.longitude + along * group.length * 0.5 / std::cos(radians(latitude));
                m_spots.push_back({fromLatLon(latitude, longitude), radians(radiusDegrees)});
            };
            place(1, 0, group.size); // leading
            const double followerRadius = group.size * random.uniform(0.5, 0.8);
            place(-1, random.uniform(-0.5, 0.5), followerRadius);
            for (int i = 0; i < group.smallSpots; ++i) {
                const double radius = group.size * random.uniform(0.15, 0.4);
                const double across = random.uniform(-1.2, 1.2) * group.size;
                place(random.uniform(-1.1, 0.9), across, radius);
            }
            m_faculae.push_back({fromLatLon(group.latitude, group.longitude),
                                 radians(group.length * 0.8 + 3 * group.size)});
        }
    }

    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double granulation = m_noise.fbm(p * 90, octavesFor(90, footprint, 2));
        double light = 1 + 0.03 * granulation;
        // Faculae show only towards the limb, where the photosphere about them is darker.
        const double nearLimb = std::pow(1 - std::max(p.dot(m_viewer), 0.0), 1.5);
        for (const Spot& area : m_faculae) {
            const double d = (p - area.centre).length();
            if (d < area.radius) {
                const double patches = smoothstep(0.0, 0.5, m_noise(p * 35 + Vec3{2, 0, 0}));
                light +=
                    0.5 * nearLimb * patches * (1 - smoothstep(0.5 * area.radius, area.radius, d));
            }
        }
        for (const Spot& spot : m_spots) {
            const double d = (p - spot.centre).length();
            if (d > spot.radius * 1.4)
                continue;
            // Ragged edges: the radius wanders with the angle about the spot.
            const double ragged = d * (1 + 0.22 * m_noise(p * 140 + Vec3{0, 0, 5}));
            const double edge = std::max(footprint * 0.7, spot.radius * 0.08);
            const double penumbra = 1 - smoothstep(spot.radius - edge, spot.radius + edge, ragged);
            const double umbraRadius = spot.radius * umbraShare;
            const double umbra = 1 - smoothstep(umbraRadius - edge, umbraRadius + edge, ragged);
            const double dark = penumbraLight + (umbraLight - penumbraLight) * umbra;
            light *= 1 + (dark - 1) * penumbra;
        }
        light *= photosphereCentreGrey;
        return {light, light, light};
    }

private:
    Noise m_noise;
    Vec3 m_viewer;
    std::vector<Spot> m_spots;
    std::vector<Spot> m_faculae;
};

} // namespace

BodyModel sunPhotosphereModel(std::span<const SunspotGroup> groups, const Vec3& viewer,
                              std::uint64_t seed)
{
    BodyModel model;
    model.surface = std::make_shared<PhotosphereSurface>(groups, viewer, seed);
    model.luminous = true;
    model.limbDarkening = {0.74, 0.74, 0.74}; // visible light, in grey
    return model;
}

} // namespace velmora
