#include "platform_look.h"

#include "platform_style.h"

#include <QApplication>
#include <QPalette>

namespace velmora {

void applyPlatformLook(QApplication& application)
{
    QStyle* style = new PlatformStyle;
    application.setStyle(style);

    // One face grey for buttons, menu bars and window backgrounds, as the classic look has.
    QPalette palette = style->standardPalette();
    palette.setColor(QPalette::Button, buttonFaceColour);
    palette.setColor(QPalette::Window, buttonFaceColour);
    palette.setColor(QPalette::ButtonText, buttonTextColour);
    application.setPalette(palette);
}

} // namespace velmora
