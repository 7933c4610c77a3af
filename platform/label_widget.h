#pragma once

#include <QLabel>

namespace velmora {

// A borderless label: plain text from the top-left corner, wrapped, cut off at the bottom edge.
class LabelWidget final : public QLabel {
    Q_OBJECT

public:
    LabelWidget(const QString& caption, const QFont& font, const QColor& back, const QColor& fore,
                QWidget* parent);
};

} // namespace velmora
