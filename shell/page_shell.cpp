#include "page_shell.h"

#include "list_box_widget.h"
#include "page_window.h"

#include <algorithm>
#include <cassert>
#include <functional>

#include <QDrag>
#include <QGuiApplication>
#include <QPointer>

namespace velmora {
namespace {

// A lookup's view of its list while it runs: the stored text of the selected item. The list
// outlives every page the lookup opens unless the run ends meanwhile; then its text is empty.
class ListRun final : public ListContext {
public:
    ListRun(const ListBox& list, ListBoxWidget& widget, std::function<void(PageId)> open)
        : m_list(list), m_widget(&widget), m_open(std::move(open))
    {}

    std::string_view currentText() const override
    {
        const int row = m_widget ? m_widget->selectedRow() : -1;
        return row < 0 ? std::string_view() : m_list.items[static_cast<std::size_t>(row)];
    }

    void openPage(PageId target) override { m_open(target); }

private:
    const ListBox& m_list;
    QPointer<ListBoxWidget> m_widget;
    std::function<void(PageId)> m_open;
};

} // namespace

PageShell::PageShell(const PageTable& table) : m_table(table) {}

PageShell::~PageShell()
{
    while (!m_open.empty())
        m_open.pop_back();
}

void PageShell::start()
{
    // The run ends when the shell says so, not when Qt sees no window left.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto& window = *m_open.emplace_back(std::make_unique<PageWindow>(m_table.startPage(), host()));
    window.show();
    window.activateWindow();
}

void PageShell::endRun()
{
    if (m_ended)
        return;
    m_ended = true;
    while (!m_open.empty())
        m_open.pop_back();
    m_stack.abandonAll();
    QCoreApplication::exit(0);
}

std::vector<PageId> PageShell::openPages() const
{
    std::vector<PageId> pages;
    for (const auto& window : m_open)
        pages.push_back(window->id());
    return pages;
}

std::optional<PageId> PageShell::inputPage() const
{
    if (m_open.empty())
        return std::nullopt;
    return m_open.back()->id();
}

PageWindow* PageShell::window(PageId page) const
{
    const auto found = std::ranges::find(m_open, page, &PageWindow::id);
    return found == m_open.end() ? nullptr : found->get();
}

// Bound actions run from the event loop, after the control has finished with its own event, so
// that closing a page never destroys a widget inside its own handler.
void PageShell::requestAction(PageWindow& page, std::string_view handler, PageAction action)
{
    m_settledWork.post([this, window = QPointer<PageWindow>(&page), handler, action] {
        if (window && takesInput(*window))
            run(*window, handler, action);
    });
}

void PageShell::requestLookup(PageWindow& page, const ControlLayout& control, ListBoxWidget& list,
                              bool typedCharacter)
{
    const auto lookup = [this, window = QPointer<PageWindow>(&page), &control,
                         widget = QPointer<ListBoxWidget>(&list)] {
        const auto* settings = control.as<ListBox>();
        if (!window || !widget || !takesInput(*window) || !settings || !settings->lookup)
            return;
        const PageId caller = window->id();
        ListRun run(*settings, *widget, [this, caller, &control](PageId target) {
            openPage(target, caller, control.name);
        });
        settings->lookup(run);
    };
    // A typed character waits for the lookup before the list handles it.
    if (typedCharacter)
        lookup();
    else
        m_settledWork.post(lookup);
}

void PageShell::requestFrameClose(PageWindow& page)
{
    // A drag of selected text runs a loop of its own inside the text box's handler, and the page
    // closes only once that has returned: end the drag now rather than when the button goes up.
    if (takesInput(page))
        QDrag::cancel();
    requestAction(page, "frame", closeSelf());
}

void PageShell::run(PageWindow& page, std::string_view handler, PageAction action)
{
    const PageId own = page.id();
    switch (action.kind) {
    case ActionKind::OpenPage:
        openPage(action.target, own, handler);
        break;
    case ActionKind::CloseSelf:
        closePage(own);
        break;
    case ActionKind::CloseSelfThenOpen:
        closePage(own);
        openPage(action.target, own, handler);
        break;
    case ActionKind::CloseSelfThenEnd:
        closePage(own);
        endRun();
        break;
    }
}

void PageShell::openPage(PageId target, PageId caller, std::string_view handler)
{
    const PageLayout* layout = m_table.find(target);
    assert(layout && "every target is a page of the table");
    assert(!window(target) && "a page is never opened while it is open");
    if (m_ended || !layout)
        return;

    assert(!m_open.empty() && "every page opens above the start page");
    const PageWindow* below = m_open.back().get();
    auto& window = *m_open.emplace_back(std::make_unique<PageWindow>(*layout, host(), below));
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.activateWindow();

    m_stack.wait(target, caller, handler);

    if (!m_open.empty())
        m_open.back()->activateWindow();
}

void PageShell::closePage(PageId page)
{
    const auto found = std::ranges::find(m_open, page, &PageWindow::id);
    if (found == m_open.end())
        return;
    m_open.erase(found);
    m_stack.pageClosed(page);
    if (m_open.empty())
        endRun();
}

bool PageShell::takesInput(const PageWindow& page) const
{
    return !m_ended && !m_open.empty() && m_open.back().get() == &page;
}

} // namespace velmora
