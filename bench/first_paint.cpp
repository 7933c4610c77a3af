#include "first_paint.h"

#include <cstdlib>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace velmora::bench {
namespace {

// A round trip to the X server: it answers only once it has handled every request before it.
void syncWithDisplay()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection) // the offscreen platform answers, but has no connection
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

FirstPaint::FirstPaint()
{
    qApp->installEventFilter(this);
}

void FirstPaint::wait()
{
    if (!m_onScreen)
        m_loop.exec();
}

// A window paints before its children, and its backing store is flushed once the whole tree has
// painted, within the same event; a call queued at the window's paint runs after the flush.
bool FirstPaint::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Paint || m_painted)
        return false;
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || !widget->isWindow())
        return false;
    m_painted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            syncWithDisplay();
            m_onScreen = true;
            m_loop.quit();
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace velmora::bench
