#include "text_box_widget.h"

namespace velmora {

TextBoxWidget::TextBoxWidget(const QString& text, const QFont& font, bool verticalScrollBar,
                             const QColor& back, const QColor& fore, QWidget* parent)
    : QPlainTextEdit(parent)
{
    // The font comes before the text, so the text is laid out once.
    setFont(font);
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, back);
    colours.setColor(QPalette::Text, fore);
    setPalette(colours);

    // The text keeps its CR LF line ends; each one ends a line of the box.
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(lines);
}

} // namespace velmora
