#include "pending_work.h"

#include <utility>

#include <QAbstractEventDispatcher>

namespace velmora {

PendingWork::PendingWork(std::function<bool()> ready) : m_ready(std::move(ready)) {}

void PendingWork::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(
        this, [this, work = std::move(work)]() mutable { runOrHold(std::move(work)); },
        Qt::QueuedConnection);
}

void PendingWork::runOrHold(std::function<void()> work)
{
    if (m_held.empty() && m_ready()) {
        work();
        return;
    }
    m_held.push_back(std::move(work));
    if (!m_watch) {
        m_watch = connect(QAbstractEventDispatcher::instance(),
                          &QAbstractEventDispatcher::aboutToBlock, this, &PendingWork::release);
    }
}

void PendingWork::release()
{
    if (!m_ready())
        return;
    disconnect(m_watch);
    for (auto& work : std::exchange(m_held, {}))
        post(std::move(work));
}

} // namespace velmora
