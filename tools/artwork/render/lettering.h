#pragma once

#include "render/colour.h"

#include <QFont>
#include <QPointF>
#include <QString>

namespace velmora {

class Canvas;

// A face installed from Debian's font packages (Liberation, DejaVu) at a size in pixels. The
// face must be present in the weight asked for, as the pictures must come out the same on every
// build machine; throws std::runtime_error when it is not.
QFont letteringFont(const QString& family, double pixelSize, bool bold = false);

// Writes one line of text with its baseline starting at `origin`; aliased lettering keeps
// runs long where a picture's byte budget is tight.
void drawLettering(Canvas& canvas, const QString& text, const QFont& font, QPointF origin,
                   Rgb colour, bool antialiased = true);

} // namespace velmora
