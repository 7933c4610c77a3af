#include "bodies/earth_coastlines.h"
#include "bodies/north_american_cities.h"
#include "bodies/north_american_roads.h"
#include "pictures/pictures.h"
#include "render/body_pose.h"
#include "render/canvas.h"
#include "render/city_lights.h"
#include "render/colour_ramp.h"
#include "render/lettering.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QPainter>

namespace velmora {
namespace {

// Seen from straight above Kansas, the Earth 640 pixels in radius: the United States fill the
// left of the picture and leave the upper and lower right to the lettering and the emblem.
constexpr BodyPose view{246, 186, 640, 0, 38.5, -96.5, 0, 0};
constexpr double earthRadiusKm = 6371;

// Sodium light: deep amber where it is faint, through gold to white over the cities' cores.
const ColourRamp nightLights({{0, srgb(0x4a2e0a)},
                              {0.3, srgb(0xa06a1c)},
                              {0.6, srgb(0xe0a83a)},
                              {0.8, srgb(0xf8dc7c)},
                              {0.93, srgb(0xfff4c8)},
                              {1, srgb(0xffffff)}});
constexpr int lightLevels = 240;

void drawTitleBlock(Canvas& canvas)
{
    const QFont heading = letteringFont("Liberation Sans", 12, true);
    const QFont small = letteringFont("Liberation Sans", 10);
    const Rgb white = srgb(0xf0f0f0);
    const Rgb grey = srgb(0xb0b4bc);
    canvas.paint([](QPainter& painter) { painter.fillRect(360, 6, 186, 50, Qt::black); });
    drawLettering(canvas, "THE UNITED STATES AT NIGHT", heading, {366, 22}, white, false);
    drawLettering(canvas, "City lights seen from orbit,", small, {366, 37}, grey, false);
    drawLettering(canvas, "pieced from cloud-free nights", small, {366, 50}, grey, false);
}

// A round emblem: the globe with its meridians and parallels, circled by a satellite's orbit.
void drawEmblem(Canvas& canvas, QPointF centre, double radius)
{
    canvas.paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(0x9c, 0xa8, 0xc0), 2));
        painter.setBrush(QColor(0x14, 0x24, 0x4c));
        painter.drawEllipse(centre, radius, radius);
        const double globe = radius * 0.62;
        painter.setPen(QPen(QColor(0x6c, 0x9c, 0xd8), 1));
        painter.setBrush(QColor(0x1e, 0x4a, 0x8c));
        painter.drawEllipse(centre, globe, globe);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, globe * 0.45, globe);
        painter.drawLine(centre + QPointF(0, -globe), centre + QPointF(0, globe));
        painter.drawLine(centre + QPointF(-globe, 0), centre + QPointF(globe, 0));
        painter.setPen(QPen(QColor(0xf0, 0xd0, 0x70), 1));
        painter.save();
        painter.translate(centre);
        painter.rotate(-25);
        painter.drawEllipse(QPointF(0, 0), radius * 0.86, radius * 0.3);
        painter.setBrush(QColor(0xf0, 0xd0, 0x70));
        painter.drawRect(QRectF(radius * 0.86 - 2, -2, 4, 4));
        painter.restore();
    });
}

} // namespace

QImage renderUsaAtNight(QSize size)
{
    Canvas canvas(size.width(), size.height());
    const SphereFrame frame(view);
    const auto place = [&](const City& city) {
        const Vec3 p = frame.toView(fromLatLon(city.latitude, city.longitude));
        return QPointF(view.centreX + p.x * view.radius, view.centreY - p.y * view.radius);
    };
    const auto onLand = [&](double x, double y) {
        const double vx = (x - view.centreX) / view.radius;
        const double vy = (view.centreY - y) / view.radius;
        const Vec3 p = frame.toBody({vx, vy, std::sqrt(std::max(0.0, 1 - vx * vx - vy * vy))});
        return coastDistance(latitudeOf(p), longitudeOf(p), 1).degrees > 0;
    };
    CityLights lights(size.width(), size.height(), earthRadiusKm / view.radius, onLand);
    std::map<std::string_view, QPointF> places;
    std::uint64_t seed = 0xc17e;
    for (const City& city : northAmericanCities()) {
        const QPointF at = place(city);
        places.emplace(city.name, at);
        lights.addCity(at.x(), at.y(), city.population, seed++);
    }
    const auto placeOf = [&](const char* name) {
        const auto found = places.find(name);
        if (found == places.end())
            throw std::runtime_error(std::string("a road runs through no city named ") + name);
        return found->second;
    };
    for (const Road& road : northAmericanRoads()) {
        for (std::size_t i = 1; i < road.through.size(); ++i) {
            const QPointF from = placeOf(road.through[i - 1]);
            const QPointF to = placeOf(road.through[i]);
            lights.addRoad(from.x(), from.y(), to.x(), to.y(), seed++);
        }
    }
    lights.draw(canvas, nightLights, lightLevels);
    drawTitleBlock(canvas);
    drawEmblem(canvas, {500, 312}, 32);
    return canvas.toImage();
}

} // namespace velmora
