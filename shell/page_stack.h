#pragma once

#include "page_id.h"

#include <cstddef>
#include <string_view>
#include <vector>

class QEventLoop;

namespace velmora {

// One pending modal open call: the page it opened and the handler that made the call.
struct PageStackEntry {
    PageId page;
    bool pageOpen = true;
    PageId callerPage; // may have closed since, after a close-then-open
    std::string_view handler;
};

// The nest of pending modal open calls. Each call runs a nested event loop that ends once its
// page has closed and every call above it has returned.
class PageStack final {
public:
    // Pushes an entry and waits in a nested loop until its page has closed; then pops it.
    void wait(PageId page, PageId callerPage, std::string_view handler);

    // Tells the newest entry that opened this page that its page has closed.
    void pageClosed(PageId page);

    // Ends every pending wait, innermost first.
    void abandonAll();

    // Whether the loop running now is the newest call's, and its page is still open: every call
    // whose page has closed has returned, and no handler of the page that takes input still runs
    // a loop of its own above it (a drag of selected text does until the drag ends).
    bool settled() const;

    std::vector<PageStackEntry> entries() const;
    std::size_t depth() const { return m_entries.size(); }

private:
    struct Entry {
        PageStackEntry info;
        QEventLoop* loop;
        int loopLevel; // of the thread while this call's loop runs
    };
    std::vector<Entry> m_entries;
};

} // namespace velmora
