#pragma once

#include "page_id.h"

#include <string_view>

#include <QPoint>
#include <Qt>

class QWidget;

namespace velmora {
class PageShell;
class PageWindow;
} // namespace velmora

namespace velmora::test {

// Whether a user could act now: the stack has unwound and the page that takes input is the
// active window, as it would be by the time a user acts on it.
bool readyForInput(const PageShell& shell);

// User input delivered through each page's window, as the window system delivers it: a page that
// a modal page blocks does not get it.
class PageInput final {
public:
    explicit PageInput(PageShell& shell) : m_shell(shell) {}

    PageWindow& window(PageId page) const;
    QWidget& control(PageId page, std::string_view name) const;

    void click(PageId page, std::string_view control) const;
    void clickAt(PageId page, QPoint clientPixel) const;
    void clickListItem(PageId page, std::string_view list, int row,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void doubleClickListItem(PageId page, std::string_view list, int row) const;
    void key(PageId page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    void closeFrame(PageId page) const;

    // Chooses a menu item by its access keys: Alt with the first, then the letters in turn.
    void chooseMenu(PageId page, std::string_view accessKeys) const;

private:
    PageShell& m_shell;
};

} // namespace velmora::test
