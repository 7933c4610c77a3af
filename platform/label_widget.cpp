#include "label_widget.h"

namespace velmora {

LabelWidget::LabelWidget(const QString& caption, const QFont& font, const QColor& back,
                         const QColor& fore, QWidget* parent)
    : QLabel(parent)
{
    setFont(font);
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, fore);
    setPalette(colours);
}

} // namespace velmora
