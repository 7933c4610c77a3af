#include "bodies/mercury_views.h"
#include "render/crater_population.h"
#include "render/noise.h"
#include "render/random.h"
#include "render/tangent_frame.h"

#include <cmath>

namespace velmora {
namespace {

constexpr double farthestFromPole = 28; // degrees
constexpr int craterCount = 16000;
constexpr double smallestKm = 6;
constexpr double largestKm = 120;
// Many small craters and few large, though fewer small ones than on the Moon's uplands: the
// intercrater plains buried many of them. Twice the size is 2^-1.5 as many craters.
constexpr double sizeSlope = 1.5;
constexpr double plainsAge = 0.45; // the intercrater plains bury craters older than this

constexpr CraterScaling mercuryScaling{mercuryRadiusKm, 12, 130};

// The named basins of the region, when each formed among the craters around it, and how many
// chains of secondaries still show around it. Bach is among the youngest: few craters have
// struck its floor since lava flooded it, and its secondaries lie fresh on the older ground.
struct RegionBasin {
    std::string_view name;
    double age;
    int secondaryChains;
};

const RegionBasin regionBasins[] = {
    {"Pushkin", 0.25, 0},
    {"Chao Meng-Fu", 0.45, 0},
    {"Bernini", 0.55, 0},
    {"Bach", 0.96, 40},
};

// Chains and clusters of secondaries that the blocks thrown out of a basin dug around it.
void addSecondaries(std::vector<Crater>& craters, const Crater& basin, int chains, Random& random)
{
    const TangentFrame frame(fromLatLon(basin.latitude, basin.longitude));
    const double radius = basin.diameterKm / 2 / mercuryRadiusKm;
    for (int chain = 0; chain < chains; ++chain) {
        const double bearing = random.uniform(0, 360);
        const double start = random.uniform(1.2, 2.2);
        const int count = 2 + static_cast<int>(random.uniform() * 5);
        for (int k = 0; k < count; ++k) {
            const double from = (start + 0.14 * k) * radius;
            const double diameterKm = random.uniform(5, 12);
            const double stretch = random.uniform(1.2, 1.7);
            const Vec3 heading = frame.east() * std::sin(radians(bearing)) +
                                 frame.north() * std::cos(radians(bearing));
            const Vec3 place = frame.centre() * std::cos(from) + heading * std::sin(from);
            // Drawn out away from the basin, as the way there runs at the crater itself.
            const TangentFrame local(place);
            const Vec3 outward = place * frame.centre().dot(place) - frame.centre();
            const double localBearing =
                std::atan2(outward.dot(local.east()), outward.dot(local.north())) * 180 / pi;
            craters.push_back({latitudeOf(place), longitudeOf(place), diameterKm, basin.age + 0.001,
                               true, stretch, localBearing});
        }
    }
}

std::vector<Crater> regionCraters()
{
    Random random(0x3e80);
    std::vector<Crater> craters;
    const double span = 1 - std::pow(smallestKm / largestKm, sizeSlope);
    const double capEdge = -std::cos(radians(farthestFromPole));
    for (int i = 0; i < craterCount; ++i) {
        const double z = random.uniform(-1, capEdge);
        const double longitude = random.uniform(-180, 180);
        const double size = random.uniform();
        const double age = random.uniform();
        const double diameterKm = smallestKm * std::pow(1 - size * span, -1 / sizeSlope);
        craters.push_back({std::asin(z) * 180 / pi, longitude, diameterKm, age});
    }
    for (const RegionBasin& named : regionBasins) {
        const ImpactSite site = namedMercurySite(named.name);
        const Crater basin{site.latitude, site.longitude, site.diameterKm, named.age};
        craters.push_back(basin);
        addSecondaries(craters, basin, named.secondaryChains, random);
    }
    return craters;
}

class BachRegionSurface final : public Surface {
public:
    explicit BachRegionSurface(Rgb tint) : m_tint(tint) {}

    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double tone = m_noise.fbm(p * 8, octavesFor(8, footprint, 6));
        const double grit = m_noise.fbm(p * 120 + Vec3{4, 1, 7}, octavesFor(120, footprint, 3));
        const double grey = 0.2 + 0.02 * tone + 0.012 * grit;
        return m_tint * (grey + 0.04 * m_craters.freshness(p));
    }

    double height(const Vec3& p, double footprint) const override
    {
        // Rolling plains, with swells some tens of kilometres across.
        const double rolling = 1.2 / mercuryRadiusKm * m_noise.fbm(p * 6 + Vec3{2, 9, 4}, 3) +
                               0.35 / mercuryRadiusKm * m_noise.fbm(p * 45 + Vec3{5, 1, 6}, 3);
        // Rubble and small hummocks of ejecta, a few kilometres across.
        const double rubble = 0.15 / mercuryRadiusKm *
                              m_noise.fbm(p * 150 + Vec3{7, 3, 8}, octavesFor(150, footprint, 4));
        return rolling + rubble + m_craters.height(p, footprint, plainsAge, plainsAt(p));
    }

private:
    double plainsAt(const Vec3& p) const
    {
        return 0.4 * smoothstep(-0.05, 0.4, m_noise.fbm(p * 5 + Vec3{11, 5, 2}, 4));
    }

    Rgb m_tint;
    Noise m_noise{0x3e81};
    CraterPopulation m_craters{regionCraters(), mercuryScaling, 0x3e82};
};

} // namespace

std::shared_ptr<const Surface> bachRegionSurface(Rgb tint)
{
    return std::make_shared<BachRegionSurface>(tint);
}

} // namespace velmora
