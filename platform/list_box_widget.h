#pragma once

#include <functional>

#include <QListWidget>

namespace velmora {

// A single-selection list box that starts with nothing selected and, once an item is selected,
// always keeps one. Its lookup runs on a double click and, before the list handles it, on every
// key press that types a character.
class ListBoxWidget final : public QListWidget {
    Q_OBJECT

public:
    ListBoxWidget(const QStringList& items, const QFont& font, const QColor& back,
                  const QColor& fore, QWidget* parent);

    // The row of the selected item, or -1 when none is selected.
    int selectedRow() const;

    void onTypedCharacter(std::function<void()> lookup) { m_typed = std::move(lookup); }
    void onDoubleClick(std::function<void()> lookup) { m_doubleClicked = std::move(lookup); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_typed;
    std::function<void()> m_doubleClicked;
};

} // namespace velmora
