#include "platform_look.h"

#include "platform_style.h"

#include <QApplication>
#include <QPalette>

namespace velmora {

void applyPlatformLook(QApplication& application)
{
    QStyle* style = new PlatformStyle;
    application.setStyle(style);

    QPalette palette = style->standardPalette();
    palette.setColor(QPalette::Button, buttonFaceColour);
    palette.setColor(QPalette::ButtonText, buttonTextColour);
    application.setPalette(palette);
}

} // namespace velmora
