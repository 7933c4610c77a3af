#pragma once

#include "page_host.h"
#include "page_stack.h"
#include "page_table.h"
#include "pending_work.h"

#include <memory>
#include <optional>
#include <vector>

#include <QObject>

namespace velmora {

class PageWindow;

// Runs the pages of a page table: opens the start page, builds each page when it opens, carries
// out the actions bound to its controls and menu items, and ends the run.
class PageShell final : public QObject, private PageHost {
    Q_OBJECT

public:
    explicit PageShell(const PageTable& table);
    ~PageShell() override;

    // Shows the start page as an ordinary window; the caller then runs the event loop.
    void start();

    // Closes every open page and ends the run at once.
    void endRun();

    bool hasEnded() const { return m_ended; }
    std::vector<PageId> openPages() const; // oldest first
    std::optional<PageId> inputPage() const;
    const PageStack& stack() const { return m_stack; }
    PageWindow* window(PageId page) const;

private:
    void requestAction(PageWindow& page, std::string_view handler, PageAction action) override;
    void requestLookup(PageWindow& page, const ControlLayout& control, ListBoxWidget& list,
                       bool typedCharacter) override;
    void requestFrameClose(PageWindow& page) override;

    void run(PageWindow& page, std::string_view handler, PageAction action);
    void openPage(PageId target, PageId caller, std::string_view handler);
    void closePage(PageId page);
    bool takesInput(const PageWindow& page) const;
    PageHost& host() { return *this; }

    const PageTable& m_table;
    std::vector<std::unique_ptr<PageWindow>> m_open; // oldest first; the start page at the base
    PageStack m_stack;
    bool m_ended = false;
    // A closed page's call returns only once its nested loop has finished the events at hand, and
    // a drag of selected text runs a loop of its own above the page's; work queued meanwhile
    // waits, so every handler sees the stack unwound to its own page.
    PendingWork m_settledWork{[this] { return m_stack.settled() || m_ended; }};
};

} // namespace velmora
