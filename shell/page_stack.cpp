#include "page_stack.h"

#include <algorithm>
#include <cassert>

#include <QEventLoop>
#include <QThread>

namespace velmora {
namespace {

int currentLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

void PageStack::wait(PageId page, PageId callerPage, std::string_view handler)
{
    QEventLoop loop;
    m_entries.push_back({{page, true, callerPage, handler}, &loop, currentLoopLevel() + 1});
    loop.exec();
    assert(m_entries.back().loop == &loop && !m_entries.back().info.pageOpen);
    m_entries.pop_back();

    // The call beneath may have lost its page while this one waited; wake its loop so that it
    // returns now rather than at the next event.
    if (!m_entries.empty() && !m_entries.back().info.pageOpen)
        m_entries.back().loop->quit();
}

bool PageStack::settled() const
{
    if (m_entries.empty())
        return true;
    const Entry& newest = m_entries.back();
    return newest.info.pageOpen && currentLoopLevel() == newest.loopLevel;
}

void PageStack::pageClosed(PageId page)
{
    const auto entry = std::find_if(m_entries.rbegin(), m_entries.rend(), [page](const Entry& e) {
        return e.info.page == page && e.info.pageOpen;
    });
    if (entry == m_entries.rend())
        return;
    entry->info.pageOpen = false;
    entry->loop->quit();
}

void PageStack::abandonAll()
{
    for (auto& entry : m_entries) {
        entry.info.pageOpen = false;
        entry.loop->quit();
    }
}

std::vector<PageStackEntry> PageStack::entries() const
{
    std::vector<PageStackEntry> infos;
    infos.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        infos.push_back(entry.info);
    return infos;
}

} // namespace velmora
