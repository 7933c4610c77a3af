#include "bodies/neptune_system.h"
#include "pictures/pictures.h"
#include "render/blur.h"
#include "render/body_pose.h"
#include "render/body_renderer.h"
#include "render/canvas.h"
#include "render/lettering.h"

#include <QPainter>

namespace velmora {
namespace {

constexpr int frameSide = 276;
constexpr int frameTop = 12;
constexpr int frameLefts[] = {16, 308};
constexpr double centralMeridians[] = {10, 190}; // the two hemispheres, half a turn apart
constexpr double telescopeBlur = 2.0;            // pixels, at this enlargement

// One view as the telescope gave it: the disc soft with the optics' blur on a black field. North
// is up; in late 1994 the pole leaned 4 degrees to the east and the south pole was tipped 25
// degrees towards the Earth.
Canvas telescopeView(double centralMeridian)
{
    Canvas view(frameSide, frameSide);
    drawBody(view, {frameSide / 2.0, frameSide / 2.0, 104, -4, -25, centralMeridian, 1, 0},
             hubbleNeptuneModel());
    return gaussianBlur(view, telescopeBlur);
}

} // namespace

// Two framed views of opposite hemispheres, and the release's caption in two lines below.
QImage renderNeptuneHst(QSize size)
{
    Canvas canvas(size.width(), size.height());
    for (int i = 0; i < 2; ++i) {
        const Canvas view = telescopeView(centralMeridians[i]);
        for (int y = 0; y < frameSide; ++y)
            for (int x = 0; x < frameSide; ++x)
                canvas.over(frameLefts[i] + x, frameTop + y, view.at(x, y), 1);
    }
    canvas.paint([](QPainter& painter) {
        painter.setPen(QColor(200, 200, 200));
        for (int left : frameLefts)
            painter.drawRect(left, frameTop, frameSide - 1, frameSide - 1);
    });

    const QFont title = letteringFont("Liberation Sans", 15, true);
    const QFont credit = letteringFont("Liberation Sans", 12);
    const Rgb white{1, 1, 1};
    drawLettering(canvas, "Neptune", title, QPointF(16, 310), white);
    drawLettering(canvas, QString::fromUtf8("HST \u00b7 WFPC2"), title, QPointF(484, 310), white);
    drawLettering(canvas,
                  QStringLiteral("Opposite hemispheres, November 1994: at left the new northern "
                                 "dark spot with its bright clouds"),
                  credit, QPointF(16, 332), white);
    return canvas.toImage();
}

} // namespace velmora
