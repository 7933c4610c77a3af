#pragma once

#include <QPushButton>

namespace velmora {

// A push button whose caption is centred and wraps at word boundaries onto further lines.
class ButtonWidget final : public QPushButton {
    Q_OBJECT

public:
    ButtonWidget(const QString& caption, const QFont& font, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace velmora
