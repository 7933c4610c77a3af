#pragma once

#include <QProxyStyle>

namespace velmora {

// The classic 3D style, less the icon of the menu bar's extension button. That button shows only
// when a bar's menus do not fit it, and every bar of the tour fits; reading its icon, which each
// menu bar does as it is built, would load every image-format plugin of the platform.
class PlatformStyle final : public QProxyStyle {
    Q_OBJECT

public:
    PlatformStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};

} // namespace velmora
