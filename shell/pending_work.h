#pragma once

#include <deque>
#include <functional>

#include <QObject>

namespace velmora {

// Work that runs from the event loop, after the event at hand, once a condition holds. While the
// condition fails the work waits, in order, and the condition is checked again each time the
// event loop is about to wait for events: nothing is posted again and again meanwhile.
class PendingWork final : public QObject {
public:
    explicit PendingWork(std::function<bool()> ready);

    void post(std::function<void()> work);

private:
    void runOrHold(std::function<void()> work);
    void release();

    std::function<bool()> m_ready;
    std::deque<std::function<void()>> m_held;
    QMetaObject::Connection m_watch;
};

} // namespace velmora
