#include "list_box_widget.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPointer>

namespace velmora {
namespace {

// A key types a character when the platform gives it text that is not a command: no Ctrl, Alt or
// Meta is held (those make menu keys and shortcuts), and the text holds no control character but
// Enter's carriage return (Delete, Escape and Backspace type nothing).
bool typesCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event.text();
    if (text == u"\r")
        return true;
    return !text.isEmpty() &&
           std::ranges::none_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

ListBoxWidget::ListBoxWidget(const QStringList& items, const QFont& font, const QColor& back,
                             const QColor& fore, QWidget* parent)
    : QListWidget(parent)
{
    setFont(font);
    addItems(items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, back);
    colours.setColor(QPalette::Text, fore);
    setPalette(colours);
}

int ListBoxWidget::selectedRow() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

// Qt's single selection drops the selected item on Ctrl+click and Ctrl+Space, and a press or drag
// beside the items clears it; a list box keeps it.
QItemSelectionModel::SelectionFlags ListBoxWidget::selectionCommand(const QModelIndex& index,
                                                                    const QEvent* event) const
{
    const auto command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void ListBoxWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_typed && typesCharacter(*event)) {
        // The lookup may open pages and wait for them; the list may not outlive that wait.
        const QPointer<ListBoxWidget> self(this);
        m_typed();
        if (!self)
            return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (m_doubleClicked)
        m_doubleClicked();
}

} // namespace velmora
