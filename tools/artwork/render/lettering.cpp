#include "render/lettering.h"

#include "render/canvas.h"

#include <cmath>
#include <stdexcept>

#include <QFontInfo>
#include <QPainter>

namespace velmora {

QFont letteringFont(const QString& family, double pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    // Font matching would otherwise take another face, or embolden the regular one, and change
    // the pictures.
    const QFontInfo matched(font);
    if (matched.family() != family || matched.bold() != bold)
        throw std::runtime_error("font not installed: " + family.toStdString() +
                                 (bold ? " Bold" : ""));
    return font;
}

void drawLettering(Canvas& canvas, const QString& text, const QFont& font, QPointF origin,
                   Rgb colour, bool antialiased)
{
    const auto channel = [](double linear) {
        return static_cast<int>(std::lround(srgbFromLinear(linear) * 255));
    };
    canvas.paint([&](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing, antialiased);
        QFont chosen = font;
        if (!antialiased)
            chosen.setStyleStrategy(
                QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
        painter.setFont(chosen);
        painter.setPen(QColor(channel(colour.r), channel(colour.g), channel(colour.b)));
        painter.drawText(origin, text);
    });
}

} // namespace velmora
