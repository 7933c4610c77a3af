#include "bodies/valles_marineris_plateau.h"

#include "bodies/valles_marineris_map.h"
#include "render/falloff.h"
#include "render/random.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr CraterScaling marsScaling{marsRadiusKm, 7, 160};
constexpr int craterDraws = 14000;
constexpr double smallestCraterKm = 6;
constexpr double largestCraterKm = 150;
// The ridged plains were laid over older craters and bury most of their relief.
constexpr double ridgedPlainsAge = 0.55;
constexpr double ridgedPlainsBurial = 0.8;
// Younger still, the Tharsis lavas keep only the craters formed after them.
constexpr double tharsisLavasAge = 0.8;
// Streaks point south-west, down the prevailing wind.
constexpr double windAzimuth = 215;
constexpr double streakCellKm = 100;

// How much of a place the young lavas from Tharsis cover: the west, and north of the canyons
// as far as Echus Chasma.
double tharsisLavas(double latitude, double longitude)
{
    return std::max(smoothstep(-89, -95, longitude),
                    smoothstep(-80, -86, longitude) * smoothstep(-3, 1, latitude));
}

// How much of a place belongs to the old uplands, Xanthe Terra in the north-east and
// Margaritifer Terra in the east.
double oldUplands(double latitude, double longitude)
{
    return std::max(smoothstep(-57, -49, longitude),
                    smoothstep(-62, -57, longitude) * smoothstep(-3, 1, latitude));
}

std::vector<Crater> plateauCraters(double south, double west, double north, double east)
{
    Random random(0x7a11e6);
    std::vector<Crater> craters;
    const double span = 1 - square(smallestCraterKm / largestCraterKm);
    for (int i = 0; i < craterDraws; ++i) {
        const double latitude = random.uniform(south - 2, north + 2);
        const double longitude = random.uniform(west - 2, east + 2);
        const double size = random.uniform();
        const double age = random.uniform();
        if (age < tharsisLavasAge && tharsisLavas(latitude, longitude) > 0.5)
            continue;
        craters.push_back(
            {latitude, longitude, smallestCraterKm / std::sqrt(1 - size * span), age});
    }
    craters.push_back({-9.8, -91.9, 124, 0.85}); // Oudemans
    return craters;
}

} // namespace

VallesMarinerisPlateau::VallesMarinerisPlateau(double south, double west, double north, double east)
    : VallesMarinerisPlateau(plateauCraters(south, west, north, east))
{}

VallesMarinerisPlateau::VallesMarinerisPlateau(std::vector<Crater> craters)
    : m_streaks(streaksBehind(craters)), m_craters(std::move(craters), marsScaling, 0x7a11e7)
{
    for (std::uint32_t i = 0; i < m_streaks.size(); ++i) {
        const Streak& s = m_streaks[i];
        for (double y = s.y - s.lengthKm; y < s.y + s.lengthKm + streakCellKm; y += streakCellKm) {
            for (double x = s.x - s.lengthKm; x < s.x + s.lengthKm + streakCellKm;
                 x += streakCellKm) {
                std::vector<std::uint32_t>& cell = m_streakCells[streakCell(x, y)];
                if (cell.empty() || cell.back() != i)
                    cell.push_back(i);
            }
        }
    }
}

std::int64_t VallesMarinerisPlateau::streakCell(double xKm, double yKm)
{
    const auto column = static_cast<std::int64_t>(std::floor(xKm / streakCellKm));
    const auto row = static_cast<std::int64_t>(std::floor(yKm / streakCellKm));
    return column * (1 << 20) + row;
}

// Young craters of middling size shelter a streak in their lee, most of them dark; dark sand
// gathers on the floors of larger ones, on their downwind side.
std::vector<VallesMarinerisPlateau::Streak>
VallesMarinerisPlateau::streaksBehind(const std::vector<Crater>& craters)
{
    Random random(0x7a11ea);
    std::vector<Streak> streaks;
    for (const Crater& crater : craters) {
        const double chance = random.uniform();
        const double length = random.uniform(2, 4.5);
        const double tone = random.uniform();
        const MapPoint at = onMap(crater.latitude, crater.longitude);
        const double d = crater.diameterKm;
        if (d >= 15 && chance < 0.35)
            streaks.push_back({at.x, at.y, 0.5 * d, 0.3 * d, -1});
        else if (crater.age >= 0.6 && d >= 8 && d <= 40 && chance < 0.3)
            streaks.push_back({at.x, at.y, length * d, 0.6 * d, tone < 0.65 ? -1 : 0.7});
    }
    return streaks;
}

double VallesMarinerisPlateau::ridgedPlains(double latitude, double longitude) const
{
    return (1 - oldUplands(latitude, longitude)) * (1 - tharsisLavas(latitude, longitude));
}

double VallesMarinerisPlateau::plainsKm(double latitude, double longitude) const
{
    const MapPoint p = onMap(latitude, longitude);
    const Vec3 q{p.x / 250, p.y / 250, 0.5};
    // The plateau falls from the Tharsis rise in the west towards the chaos in the east.
    double height = 3 + 5 * (1 - smoothstep(-98, -62, longitude)) -
                    2.5 * smoothstep(-60, -38, longitude) + 0.6 * m_noise.fbm(q, 4);
    height += (0.08 + 0.2 * oldUplands(latitude, longitude)) * m_noise.fbm(q * 8, 3);

    // Wrinkle ridges: broken, wandering lines that ring the Tharsis rise, each a broad arch
    // with a narrow crest along one side of it.
    const double ridged = ridgedPlains(latitude, longitude);
    if (ridged > 0) {
        constexpr double spacingKm = 75;
        const MapPoint tharsis = onMap(-6, -106);
        const double around = std::hypot(p.x - tharsis.x, p.y - tharsis.y) +
                              70 * m_noise.fbm(q * 0.6 + Vec3{3, 1, 0}, 3) +
                              12 * m_noise.fbm(q * 4 + Vec3{1, 5, 0}, 2);
        const double offKm = around - spacingKm * std::round(around / spacingKm);
        const double crestKm = offKm + 3 * m_noise.fbm(q * 5 + Vec3{7, 2, 0}, 2);
        const double segments = smoothstep(-0.15, 0.2, m_noise.fbm(q * 2.5 + Vec3{0, 9, 4}, 3));
        height += ridged * segments * (0.25 * bell(offKm, 16) + 0.55 * bell(crestKm, 4));
    }
    return height;
}

double VallesMarinerisPlateau::cratersKm(double latitude, double longitude) const
{
    const double buried = ridgedPlainsBurial * ridgedPlains(latitude, longitude);
    return m_craters.height(fromLatLon(latitude, longitude), 0, ridgedPlainsAge, buried) *
           marsRadiusKm;
}

double VallesMarinerisPlateau::streaksAt(double latitude, double longitude) const
{
    const MapPoint p = onMap(latitude, longitude);
    const double downX = std::sin(radians(windAzimuth));
    const double downY = std::cos(radians(windAzimuth));
    double tone = 0;
    const auto cell = m_streakCells.find(streakCell(p.x, p.y));
    if (cell == m_streakCells.end())
        return 0;
    for (const std::uint32_t index : cell->second) {
        const Streak& s = m_streaks[index];
        const double dx = p.x - s.x;
        const double dy = p.y - s.y;
        if (std::abs(dx) > s.lengthKm || std::abs(dy) > s.lengthKm)
            continue;
        const double along = dx * downX + dy * downY;
        const double across = dx * downY - dy * downX;
        if (along < 0 || along > s.lengthKm)
            continue;
        // Widest a little way behind the crater, tapering to a point downwind.
        const double width = s.widthKm * (0.8 + 0.8 * std::sqrt(along / s.lengthKm)) *
                             (1 - 0.7 * along / s.lengthKm);
        tone += s.tone * bell(across, width + 1e-6) * smoothstep(0, 0.15 * s.lengthKm, along);
    }
    return std::clamp(tone, -1.0, 1.0);
}

Rgb VallesMarinerisPlateau::colour(double latitude, double longitude) const
{
    const MapPoint p = onMap(latitude, longitude);
    const Vec3 q{p.x / 250, p.y / 250, 2.5};
    const double tone = m_noise.fbm(q, 5);
    const double dust = m_noise.fbm(q * 4 + Vec3{5, 0, 3}, 4);
    const double uplands = oldUplands(latitude, longitude);
    const double lavas = tharsisLavas(latitude, longitude);
    // The dark ground of the classical Aurorae Sinus south of the eastern canyons, and the
    // brighter Lunae Planum and Thaumasia north and south of them.
    const double aurorae = bell(latitude + 17 + 4 * tone, 5) * smoothstep(-66, -56, longitude) *
                           smoothstep(-34, -42, longitude);
    const double bright = smoothstep(-1, 5, latitude) * smoothstep(-84, -74, longitude) *
                              smoothstep(-52, -60, longitude) +
                          smoothstep(-16, -21, latitude) * smoothstep(-86, -76, longitude) *
                              smoothstep(-58, -66, longitude);

    const double mottles = m_noise.fbm(q * 4 + Vec3{1, 7, 2}, 3);
    Rgb ground = mix(srgb(0xb47c50), srgb(0x84563a), clamp01(0.45 + 0.75 * tone + 0.35 * mottles));
    ground = mix(ground, srgb(0x8c5e44), clamp01(uplands * (0.35 + 0.4 * tone)));
    ground = mix(ground, srgb(0x684634), 0.75 * aurorae);
    ground = mix(ground, srgb(0xc0885c), 0.4 * bright);
    ground = mix(ground, srgb(0xc8966a), lavas * clamp01(0.5 + 0.4 * dust));
    ground = mix(ground, srgb(0xcc9c72), 0.45 * smoothstep(0.25, 0.65, dust));

    const double streak = streaksAt(latitude, longitude);
    ground = streak < 0 ? mix(ground, srgb(0x6a4a3c), -0.5 * streak)
                        : mix(ground, srgb(0xd0a47a), 0.45 * streak);
    const double fresh = m_craters.freshness(fromLatLon(latitude, longitude));
    return mix(ground, srgb(0xc49c7c), 0.2 * fresh);
}

} // namespace velmora
