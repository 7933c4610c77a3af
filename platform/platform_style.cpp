#include "platform_style.h"

namespace velmora {

PlatformStyle::PlatformStyle() : QProxyStyle(QStringLiteral("Windows")) {}

QIcon PlatformStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return {};
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace velmora
