#include "bodies/mercury_views.h"
#include "render/cratered_ground.h"
#include "render/impact_sites.h"
#include "render/noise.h"
#include "render/random.h"
#include "render/sphere_geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

namespace velmora {
namespace {

constexpr double subsolarLongitude = -100; // degrees east

// Basins and craters named after the Mariner 10 flybys, by latitude, longitude west as the maps
// give it, and diameter in km.
struct NamedSite {
    std::string_view name;
    double latitude;
    double longitudeWest;
    double diameterKm;
    ImpactForm form;
    double rays;
};

const NamedSite namedSites[] = {
    {"Caloris", 30.5, 189.8, 1300, ImpactForm::FloodedBasin, 0},
    {"Beethoven", -20.8, 124.1, 643, ImpactForm::FloodedBasin, 0},
    {"Tolstoj", -16.3, 164.7, 356, ImpactForm::FloodedBasin, 0},
    {"Shakespeare", 49.7, 150.9, 399, ImpactForm::FloodedBasin, 0},
    {"Homer", -1.2, 36.2, 314, ImpactForm::FloodedBasin, 0},
    {"Mendelssohn", 70.1, 102.7, 291, ImpactForm::FloodedBasin, 0},
    {"Mozart", 8.0, 190.5, 286, ImpactForm::PeakRing, 0},
    {"Haydn", -27.3, 71.6, 251, ImpactForm::FloodedBasin, 0},
    {"Renoir", -18.2, 52.1, 246, ImpactForm::PeakRing, 0},
    {"Pushkin", -66.3, 22.0, 231, ImpactForm::PeakRing, 0},
    {"Rodin", 21.1, 18.2, 229, ImpactForm::PeakRing, 0},
    {"Valmiki", -23.5, 141.5, 221, ImpactForm::PeakRing, 0},
    {"Bach", -69.9, 103.0, 214, ImpactForm::PeakRing, 0},
    {"Vivaldi", 13.7, 85.0, 213, ImpactForm::PeakRing, 0},
    {"Durer", 21.9, 119.0, 190, ImpactForm::FloodedBasin, 0},
    {"Strindberg", 53.7, 135.3, 190, ImpactForm::PeakRing, 0},
    {"Chao Meng-Fu", -87.3, 132.0, 167, ImpactForm::PeakRing, 0},
    {"Bernini", -79.2, 136.5, 146, ImpactForm::PeakRing, 0},
    {"Monteverdi", 64.1, 77.3, 130, ImpactForm::PeakRing, 0},
    {"Rudaki", -3.6, 51.3, 120, ImpactForm::FloodedBasin, 0},
    {"Bronte", 38.7, 126.1, 63, ImpactForm::CentralPeak, 0},
    {"Kuiper", -11.3, 31.5, 62, ImpactForm::CentralPeak, 1.0}, // the brightest rays
    {"Degas", 37.1, 127.0, 60, ImpactForm::CentralPeak, 0.7},
    {"Copley", -37.4, 85.6, 30, ImpactForm::CentralPeak, 0.6},
};

ImpactSite impactSite(const NamedSite& s)
{
    return {s.latitude, -s.longitudeWest, s.diameterKm, s.form, s.rays};
}

constexpr int youngCraters = 45;

// The named sites, and young rayed craters too small to have been named, scattered at random.
std::vector<ImpactSite> sites()
{
    std::vector<ImpactSite> result;
    for (const NamedSite& s : namedSites)
        result.push_back(impactSite(s));
    Random random(0x3e74);
    for (int i = 0; i < youngCraters; ++i) {
        const Vec3 place = randomDirection(random);
        const double size = random.uniform();
        const double sizeSkew = random.uniform();
        const double diameter = 12 + 30 * size * sizeSkew;
        result.push_back({latitudeOf(place), longitudeOf(place), diameter, ImpactForm::CentralPeak,
                          random.uniform(0.25, 0.6)});
    }
    return result;
}

// Grey rock saturated with craters of every size, the floors of the great basins flooded
// smooth, and the young craters ringed by bright halos and rays.
class MarinerMercurySurface final : public Surface {
public:
    explicit MarinerMercurySurface(Rgb tint) : m_tint(tint) {}

    Rgb albedo(const Vec3& p, double footprint) const override
    {
        const double tone = m_noise.fbm(p * 3, octavesFor(3, footprint, 7));
        const double grit = m_noise.fbm(p * 40 + Vec3{4, 1, 7}, octavesFor(40, footprint, 3));
        const double plains = 0.03 * (m_sites.flooding(p) + smoothstep(0.35, 0.75, plainsAt(p)));
        const double grey = 0.2 + 0.07 * tone + 0.025 * grit + plains;
        return m_tint * (grey + 0.45 * m_sites.brightness(p, footprint));
    }

    double height(const Vec3& p, double footprint) const override
    {
        const double smooth = std::max(m_sites.flooding(p), smoothstep(0.35, 0.75, plainsAt(p)));
        return m_craters.height(p, footprint) * (1 - 0.8 * smooth) + m_sites.height(p, footprint);
    }

private:
    double plainsAt(const Vec3& p) const { return m_noise.fbm(p * 2.2 + Vec3{11, 5, 2}, 4); }

    Rgb m_tint;
    Noise m_noise{0x3e71};
    CrateredGround m_craters{0x3e72, mercuryRadiusKm, 320, 10, 0.8};
    ImpactSites m_sites{sites(), mercuryRadiusKm, 0x3e73};
};

} // namespace

ImpactSite namedMercurySite(std::string_view name)
{
    const auto found = std::find_if(std::begin(namedSites), std::end(namedSites),
                                    [&](const NamedSite& s) { return s.name == name; });
    assert(found != std::end(namedSites));
    return impactSite(*found);
}

std::shared_ptr<const Surface> marinerMercurySurface(Rgb tint)
{
    return std::make_shared<MarinerMercurySurface>(tint);
}

Vec3 marinerSunDirection()
{
    return fromLatLon(0, subsolarLongitude);
}

} // namespace velmora
