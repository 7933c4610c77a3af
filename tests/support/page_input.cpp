#include "page_input.h"

#include "page_shell.h"
#include "page_window.h"

#include <map>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QWindow>

#include <gtest/gtest.h>

// The window system's entry points that QTest itself uses. Called directly they deliver one event
// and return, without running the event loop, so a scenario decides when queued work runs.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers mods, const QString& text,
                                    bool autorepeat, ushort count);

namespace velmora::test {
namespace {

// Far enough apart that two separate clicks never make a double click.
int nextClickTime()
{
    static int time = 0;
    time += 10000;
    return time;
}

QPoint inWindow(const QWidget& widget, QPoint local)
{
    return widget.mapTo(widget.window(), local);
}

void press(QWindow* window, QPoint at, int time, Qt::KeyboardModifiers modifiers)
{
    const QPointF global = window->mapToGlobal(at);
    qt_handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, modifiers, time);
}

void release(QWindow* window, QPoint at, int time, Qt::KeyboardModifiers modifiers)
{
    const QPointF global = window->mapToGlobal(at);
    qt_handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, modifiers, time);
}

void clickWindow(QWindow* window, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const int time = nextClickTime();
    press(window, at, time, modifiers);
    release(window, at, time + 1, modifiers);
}

// The text that the X11 platform gives a key press: Alt leaves a letter's text as it is, Ctrl
// turns a letter into its control character, and Enter, Delete, Escape, Backspace and Tab have
// control characters of their own.
QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    static const std::map<Qt::Key, char> controlKeys{
        {Qt::Key_Return, '\r'},   {Qt::Key_Enter, '\r'},     {Qt::Key_Delete, '\x7f'},
        {Qt::Key_Escape, '\x1b'}, {Qt::Key_Backspace, '\b'}, {Qt::Key_Tab, '\t'}};
    if (const auto control = controlKeys.find(key); control != controlKeys.end())
        return QString(QChar(control->second));
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde)
        return {};
    const QChar character(key);
    if ((modifiers & Qt::ControlModifier) && character.isLetter())
        return QString(QChar(character.unicode() & 0x1f));
    return QString(modifiers & Qt::ShiftModifier ? character : character.toLower());
}

} // namespace

bool readyForInput(const PageShell& shell)
{
    if (!shell.stack().settled())
        return false;
    const auto page = shell.inputPage();
    return !page || QApplication::activeWindow() == shell.window(*page);
}

PageWindow& PageInput::window(PageId page) const
{
    PageWindow* window = m_shell.window(page);
    if (!window)
        throw std::runtime_error(std::string(pageName(page)) + " is not open");
    return *window;
}

QWidget& PageInput::control(PageId page, std::string_view name) const
{
    QWidget* widget = window(page).control(name);
    if (!widget)
        throw std::runtime_error(std::string(pageName(page)) + " has no " + std::string(name));
    return *widget;
}

void PageInput::click(PageId page, std::string_view name) const
{
    QWidget& widget = control(page, name);
    clickWindow(widget.window()->windowHandle(), inWindow(widget, widget.rect().center()));
}

void PageInput::clickAt(PageId page, QPoint clientPixel) const
{
    QWidget* client = window(page).clientArea();
    clickWindow(client->window()->windowHandle(), inWindow(*client, clientPixel));
}

void PageInput::clickListItem(PageId page, std::string_view list, int row,
                              Qt::KeyboardModifiers modifiers) const
{
    auto& widget = dynamic_cast<QListWidget&>(control(page, list));
    widget.scrollToItem(widget.item(row));
    const QPoint centre = widget.visualItemRect(widget.item(row)).center();
    clickWindow(widget.window()->windowHandle(), inWindow(*widget.viewport(), centre), modifiers);
}

void PageInput::doubleClickListItem(PageId page, std::string_view list, int row) const
{
    auto& widget = dynamic_cast<QListWidget&>(control(page, list));
    widget.scrollToItem(widget.item(row));
    const QPoint at =
        inWindow(*widget.viewport(), widget.visualItemRect(widget.item(row)).center());
    QWindow* handle = widget.window()->windowHandle();
    const int time = nextClickTime();
    press(handle, at, time, Qt::NoModifier);
    release(handle, at, time + 1, Qt::NoModifier);
    press(handle, at, time + 2, Qt::NoModifier);
    release(handle, at, time + 3, Qt::NoModifier);
}

void PageInput::key(PageId page, Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    // A key that opens a page returns once that page has closed; its window may be gone then.
    const QPointer<QWindow> handle = window(page).windowHandle();
    const QString text = keyText(key, modifiers);
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text, false, 1);
    if (handle)
        qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text, false, 1);
}

void PageInput::closeFrame(PageId page) const
{
    window(page).windowHandle()->close();
}

void PageInput::chooseMenu(PageId page, std::string_view accessKeys) const
{
    for (std::size_t i = 0; i < accessKeys.size(); ++i) {
        const auto letter = static_cast<Qt::Key>(QChar(accessKeys[i]).toUpper().unicode());
        key(page, letter, i == 0 ? Qt::AltModifier : Qt::NoModifier);
    }
}

} // namespace velmora::test
