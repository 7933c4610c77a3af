#pragma once

#include <QPlainTextEdit>

namespace velmora {

// A borderless, read-only, multi-line text box: lines end at the text's own line breaks, wider
// lines wrap at the box's width, and the box never scrolls sideways. The user can still scroll,
// place the caret and select.
class TextBoxWidget final : public QPlainTextEdit {
    Q_OBJECT

public:
    TextBoxWidget(const QString& text, const QFont& font, bool verticalScrollBar,
                  const QColor& back, const QColor& fore, QWidget* parent);
};

} // namespace velmora
