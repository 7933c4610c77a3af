#include "list_box_widget.h"

#include <QKeyEvent>
#include <QPointer>

namespace velmora {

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

void ListBoxWidget::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty() && m_typed) {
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
