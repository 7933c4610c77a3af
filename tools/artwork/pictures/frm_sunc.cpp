#include "bodies/sun_views.h"
#include "pictures/pictures.h"
#include "render/body_pose.h"
#include "render/canvas.h"
#include "render/cellular.h"
#include "render/cutaway_sphere.h"
#include "render/glow.h"
#include "render/lettering.h"
#include "render/noise.h"
#include "render/prominence.h"
#include "render/soft_dot.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

namespace velmora {
namespace {

// The Sun seen a little from above, the octant cut away to the upper right of the disc's
// middle, so that its three faces show the layers within.
const BodyPose pose{250, 212, 156, 0, 20, 20, 0, 0};

const Rgb ground = srgb(0xd4e6f4);
const Rgb coronaWhite = srgb(0xffffff);
const Rgb chromosphereRed = srgb(0xe8443a);
const Rgb prominenceRed = srgb(0xf0502a);
const Rgb boundaryLine = srgb(0x8a3008);
constexpr double chromosphereDepth = 2; // pixels beyond the limb, far thicker than to scale

// The layers of the inside by the radius where each ends, their colour from inside to outside;
// a line marks each boundary below the surface.
struct Layer {
    double outer = 0;
    Rgb inner;
    Rgb outerColour;
    bool convecting = false;
};
const Layer layers[] = {
    {0.25, srgb(0xfffce8), srgb(0xfff09a)},      // core
    {0.71, srgb(0xffd866), srgb(0xffa63a)},      // radiative zone
    {1.0, srgb(0xf27e26), srgb(0xd65014), true}, // convective zone
};

// Spot groups on the part of the surface that still shows, a flare beside the larger one.
const SunspotGroup spotGroups[] = {
    {-18, 2, 12, 3.2, 8},
    {16, -40, 10, 2.6, 6},
};
const Vec3 flareSite = fromLatLon(-13, 12);

const ProminenceArch prominence{-66, 22, 0.3, 0.3, 0.09, 1.4, 1.3, 0xc501};

// The face of the cut that each axis is square to, lit a little differently so the three read
// as planes.
const double faceLight[3] = {1.0, 0.9, 0.8};

class SunCutaway final {
public:
    SunCutaway()
        : m_sphere(pose), m_noise(0xc500),
          m_photosphere(sunPhotosphereModel(spotGroups, m_sphere.frame().toBody({0, 0, 1}), 0xc502))
    {}

    struct Sample {
        Rgb colour;
        bool covered = false;
    };

    // What the picture shows at a point, in body radii from the centre.
    Sample at(double u, double v) const
    {
        const CutawayHit hit = m_sphere.at(u, v);
        switch (hit.kind) {
        case CutawayHit::Kind::Surface:
            return {surface(hit.point, std::sqrt(std::max(0.0, 1 - u * u - v * v))), true};
        case CutawayHit::Kind::CutFace:
            return {inside(hit.point) * faceLight[hit.face], true};
        case CutawayHit::Kind::Nothing:
            break;
        }
        return {};
    }

private:
    Rgb surface(const Vec3& p, double mu) const
    {
        const double light =
            m_photosphere.surface->albedo(p, m_footprint).r / photosphereCentreGrey;
        const Rgb centre = srgb(0xffd45c);
        const Rgb limb = srgb(0xe0641a);
        return mix(limb, centre, std::pow(mu, 0.5)) * light;
    }

    Rgb inside(const Vec3& q) const
    {
        const double r = q.length();
        double inner = 0;
        for (const Layer& layer : layers) {
            if (r <= layer.outer) {
                const double t = (r - inner) / (layer.outer - inner);
                Rgb colour = mix(layer.inner, layer.outerColour, t);
                if (layer.convecting)
                    colour = colour * convection(q);
                if (layer.outer >= 1)
                    return colour;
                const double line = 1 - smoothstep(0.6, 1.4, (layer.outer - r) / m_footprint);
                return mix(colour, boundaryLine, 0.8 * line);
            }
            inner = layer.outer;
        }
        return layers[std::size(layers) - 1].outerColour;
    }

    // Cells of rising and sinking gas: bright middles, dark lanes between them.
    double convection(const Vec3& q) const
    {
        const CellDistances cells = cellDistances(q * 11 + m_noise.fbm3(q * 4, 2) * 0.3, 0xc503);
        return 0.84 + 0.22 * smoothstep(0.0, 0.4, cells.second - cells.nearest);
    }

    CutawaySphere m_sphere;
    Noise m_noise;
    BodyModel m_photosphere;
    double m_footprint = 1 / pose.radius;
};

// Where a point of the body (in body radii, body coordinates) lies on the picture.
QPointF onPicture(const Vec3& body)
{
    const Vec3 view = SphereFrame(pose).toView(body);
    return {pose.centreX + view.x * pose.radius, pose.centreY - view.y * pose.radius};
}

// Where a point at `distance` radii from the centre, at position angle `angle` degrees
// clockwise from up, lies on the picture.
QPointF offDisc(double angle, double distance)
{
    return {pose.centreX + std::sin(radians(angle)) * distance * pose.radius,
            pose.centreY - std::cos(radians(angle)) * distance * pose.radius};
}

struct Label {
    const char* name;
    const char* value; // a temperature, or empty
    QPointF anchor;    // the point the leader line marks
    QPointF text;      // where the lettering starts; right of it, it ends there
    bool right;        // whether the label stands to the right of its anchor
};

const Rgb labelInk = srgb(0x16264a);

void drawLabels(Canvas& canvas)
{
    const Label labels[] = {
        {"Core", "15,600,000 K", onPicture({0, 0.1, 0.12}), {430, 196}, true},
        {"Radiative zone", "2-7 million K", onPicture({0, 0.45, 0.25}), {430, 150}, true},
        {"Convective zone", "", onPicture({0, 0.6, 0.68}), {430, 104}, true},
        {"Photosphere", "5,800 K", onPicture(fromLatLon(-40, 55)), {430, 292}, true},
        {"Chromosphere", "4,500-20,000 K", offDisc(106, 1.005), {430, 244}, true},
        {"Corona", "1-2 million K", offDisc(40, 1.12), {430, 40}, true},
        {"Prominence", "10,000 K", offDisc(-52, 1.26), {86, 22}, false},
        {"Sunspots",
         "3,800 K",
         onPicture(fromLatLon(spotGroups[1].latitude, spotGroups[1].longitude)),
         {80, 186},
         false},
        {"Flare", "10 million K", onPicture(flareSite), {80, 292}, false},
    };
    const QFont nameFont = letteringFont("Liberation Sans", 11, true);
    const QFont valueFont = letteringFont("Liberation Sans", 10);
    const auto channel = [](double linear) {
        return static_cast<int>(std::lround(srgbFromLinear(linear) * 255));
    };
    const QColor ink(channel(labelInk.r), channel(labelInk.g), channel(labelInk.b));
    canvas.paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1));
        painter.setBrush(ink);
        for (const Label& label : labels) {
            const QString name = QString::fromLatin1(label.name);
            const QString value = QString::fromLatin1(label.value);
            const double width = std::max(QFontMetricsF(nameFont).horizontalAdvance(name),
                                          QFontMetricsF(valueFont).horizontalAdvance(value));
            const double left = label.right ? label.text.x() : label.text.x() - width;
            const QPointF end(label.right ? left - 4 : label.text.x() + 4, label.text.y() - 4);
            painter.drawLine(label.anchor, end);
            painter.drawEllipse(label.anchor, 1.6, 1.6);
            painter.setFont(nameFont);
            painter.drawText(QPointF(left, label.text.y()), name);
            painter.setFont(valueFont);
            painter.drawText(QPointF(left, label.text.y() + 12), value);
        }
    });
}

} // namespace

QImage renderSunLayers(QSize size)
{
    Canvas canvas(size.width(), size.height(), ground);
    drawGlow(canvas, pose.centreX, pose.centreY, pose.radius, coronaWhite * 0.6, 26);

    Canvas arch(size.width(), size.height());
    drawProminence(arch, pose, prominence);
    const SunCutaway sun;
    constexpr int samples = 3;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double glow = clamp01(arch.at(x, y).r * 2.5);
            if (glow > 0)
                canvas.over(x, y, prominenceRed * glow, glow);

            const double u0 = (x + 0.5 - pose.centreX) / pose.radius;
            const double v0 = (pose.centreY - y - 0.5) / pose.radius;
            if (u0 * u0 + v0 * v0 > 1.1)
                continue;
            Rgb total;
            double cover = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    const double u = (x + (i + 0.5) / samples - pose.centreX) / pose.radius;
                    const double v = (pose.centreY - y - (j + 0.5) / samples) / pose.radius;
                    const SunCutaway::Sample sample = sun.at(u, v);
                    if (sample.covered) {
                        total += sample.colour;
                        cover += 1;
                    } else if (std::hypot(u, v) < 1 + chromosphereDepth / pose.radius) {
                        total += chromosphereRed;
                        cover += 1;
                    }
                }
            }
            const double n = samples * samples;
            if (cover > 0)
                canvas.over(x, y, total * (1 / n), cover / n);
        }
    }
    const QPointF flare = onPicture(flareSite);
    addSoftDot(canvas, flare.x(), flare.y(), 7, coronaWhite * 0.45);
    addSoftDot(canvas, flare.x(), flare.y(), 2.2, coronaWhite * 1.5);
    drawLabels(canvas);
    return canvas.toImage();
}

} // namespace velmora
