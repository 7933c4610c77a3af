#pragma once

#include <QEventLoop>
#include <QObject>

namespace velmora::bench {

// Waits until the next window to paint has been painted and its frame has reached the screen:
// its paint delivered, its backing store flushed, and on X11 the flush handled by the server.
// Made before the window is shown, since a platform may paint while showing.
class FirstPaint final : public QObject {
public:
    FirstPaint();

    void wait();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QEventLoop m_loop;
    bool m_painted = false;
    bool m_onScreen = false;
};

} // namespace velmora::bench
