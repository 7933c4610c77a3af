#include "bodies/moon_maria.h"

#include "bodies/moon_near_side.h"
#include "render/blur.h"
#include "render/colour.h"
#include "render/tangent_frame.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include <QPainter>
#include <QPainterPath>

namespace velmora {
namespace {

constexpr int mapSide = 1024;          // pixels over the hemisphere's diameter
constexpr double shoreBlur = 2.5;      // map pixels
constexpr double inlandBlur = 14.0;    // map pixels
constexpr double toneBlur = 8.0;       // map pixels
constexpr double shoreRagging = 0.016; // how far the shores wander, in hemisphere radii

// Where a point of the near side falls on the map, seen from the Earth: east to the right,
// north up. Points past the limb are pulled back onto it.
QPointF onMap(double latitude, double longitude)
{
    const double lon = std::clamp(longitude, -90.0, 90.0);
    const double x = std::cos(radians(latitude)) * std::sin(radians(lon));
    const double y = std::sin(radians(latitude));
    return {(x + 1) * mapSide / 2, (1 - y) * mapSide / 2};
}

// A smooth shore through the traced points: a closed Catmull-Rom curve, so the plains keep no
// corners where the tracing had them.
QPainterPath outline(std::span<const Selenographic> shore)
{
    std::vector<QPointF> points;
    for (const Selenographic& point : shore)
        points.push_back(onMap(point.latitude, point.longitude));
    const std::size_t n = points.size();
    const auto at = [&](std::size_t i) { return points[i % n]; };
    QPainterPath path;
    path.moveTo(points.front());
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF from = at(i);
        const QPointF to = at(i + 1);
        path.cubicTo(from + (to - at(i + n - 1)) / 6, to - (at(i + 2) - from) / 6, to);
    }
    path.closeSubpath();
    return path;
}

QPainterPath circle(double latitude, double longitude, double radius)
{
    const TangentFrame frame(fromLatLon(latitude, longitude));
    const double r = radians(radius);
    QPainterPath path;
    constexpr int steps = 32;
    for (int i = 0; i < steps; ++i) {
        const double bearing = 2 * pi * i / steps;
        const Vec3 p =
            frame.centre() * std::cos(r) +
            (frame.east() * std::sin(bearing) + frame.north() * std::cos(bearing)) * std::sin(r);
        const QPointF at = onMap(latitudeOf(p), longitudeOf(p));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// A colour of the maps, each channel one quantity from 0 to 1, kept linear.
QColor channels(double red, double green, double blue, double alpha = 1)
{
    return QColor::fromRgbF(static_cast<float>(srgbFromLinear(red)),
                            static_cast<float>(srgbFromLinear(green)),
                            static_cast<float>(srgbFromLinear(blue)), static_cast<float>(alpha));
}

// Paints each plain in its own colour, spilling a little past its shore, so that blurring the
// map leaves the colour at the shore as it is.
void paintPlainsSpilling(QPainter& painter, const std::function<QColor(const Plain&)>& colourOf)
{
    for (const Plain& plain : nearSidePlains()) {
        const QColor colour = colourOf(plain);
        painter.setPen(QPen(colour, 3 * toneBlur));
        painter.setBrush(colour);
        painter.drawPath(outline(plain.shore));
    }
    painter.setPen(Qt::NoPen);
}

// How soft each plain's shore is, spilling a little past it; the islands keep theirs sharp.
Canvas drawSoftness()
{
    Canvas softness(mapSide, mapSide);
    softness.paint([](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        paintPlainsSpilling(painter,
                            [](const Plain& plain) { return channels(0, plain.softness, 0); });
        for (const CraterFloor& f : nearSideCraterFloors())
            painter.fillPath(circle(f.latitude, f.longitude, f.radius),
                             channels(0, 1 - f.cover, 0));
        for (const Island& island : nearSideIslands())
            painter.fillPath(outline(island.shore), channels(0, 0, 0));
        for (const IslandCrater& c : nearSideIslandCraters())
            painter.fillPath(circle(c.latitude, c.longitude, c.radius), channels(0, 0, 0));
    });
    return gaussianBlur(softness, shoreBlur);
}

// How much of the ground is mare, just antialiased at the shores, and in blue the same blurred
// over a few tens of kilometres: how far a point lies inside its plain.
Canvas drawShape()
{
    Canvas cover(mapSide, mapSide);
    cover.paint([](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setCompositionMode(QPainter::CompositionMode_Lighten);
        for (const Plain& plain : nearSidePlains())
            painter.fillPath(outline(plain.shore), channels(1, 0, 0));
        for (const CraterFloor& f : nearSideCraterFloors())
            painter.fillPath(circle(f.latitude, f.longitude, f.radius), channels(f.cover, 0, 0));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        for (const Island& island : nearSideIslands())
            painter.fillPath(outline(island.shore), QColor::fromRgbF(0, 0, 0, island.highland));
        for (const IslandCrater& c : nearSideIslandCraters())
            painter.fillPath(circle(c.latitude, c.longitude, c.radius), Qt::black);
    });
    Canvas shape = gaussianBlur(cover, shoreBlur);
    const Canvas inland = gaussianBlur(cover, inlandBlur);
    const Canvas softness = drawSoftness();
    for (int y = 0; y < mapSide; ++y)
        for (int x = 0; x < mapSide; ++x)
            shape.add(x, y, {0, softness.at(x, y).g, inland.at(x, y).r});
    return shape;
}

// The tone of the basalt, later plains and units over earlier ones, blurred to soften the
// units' edges.
Canvas drawTone()
{
    Canvas tone(mapSide, mapSide);
    tone.paint([](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(0, 0, mapSide, mapSide, channels(0.2, 0.7, 0.3));
        paintPlainsSpilling(painter, [](const Plain& plain) {
            return channels(plain.blueness, plain.darkness, plain.mottling);
        });
        for (const CraterFloor& f : nearSideCraterFloors())
            painter.fillPath(circle(f.latitude, f.longitude, f.radius),
                             channels(0, f.darkness, 0.1));
        for (const ToneUnit& unit : nearSideToneUnits())
            painter.fillPath(outline(unit.outline),
                             channels(unit.blueness, unit.darkness, unit.mottling));
    });
    return gaussianBlur(tone, toneBlur);
}

Rgb bilinear(const Canvas& map, double x, double y)
{
    const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, mapSide - 2);
    const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, mapSide - 2);
    const double fx = std::clamp(x - x0, 0.0, 1.0);
    const double fy = std::clamp(y - y0, 0.0, 1.0);
    const Rgb top = mix(map.at(x0, y0), map.at(x0 + 1, y0), fx);
    const Rgb bottom = mix(map.at(x0, y0 + 1), map.at(x0 + 1, y0 + 1), fx);
    return mix(top, bottom, fy);
}

} // namespace

MareMap::MareMap() : m_shape(drawShape()), m_tone(drawTone()), m_noise(0x300c) {}

MareMap::Sample MareMap::at(const Vec3& p, double footprint) const
{
    if (p.x <= 0)
        return {};
    const Vec3 wander = m_noise.fbm3(p * 8, octavesFor(8, footprint, 7), 0.78);
    const double x = (p.y + shoreRagging * wander.x + 1) * mapSide / 2 - 0.5;
    const double y = (1 - p.z - shoreRagging * wander.y) * mapSide / 2 - 0.5;
    const Rgb shape = bilinear(m_shape, x, y);
    if (shape.b < 1e-4)
        return {};
    // A soft shore fades over the few tens of kilometres that the inland cover is blurred over.
    const double cover = shape.r + (smoothstep(0.05, 0.95, shape.b) - shape.r) * shape.g;
    const Rgb tone = bilinear(m_tone, x, y);
    return {clamp01(cover),  clamp01(tone.g),  clamp01(tone.r),
            clamp01(tone.b), clamp01(shape.g), clamp01(shape.b)};
}

} // namespace velmora
