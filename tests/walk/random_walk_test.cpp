#include "all_pages.h"
#include "page_input.h"
#include "page_shell.h"
#include "page_stack_model.h"
#include "page_window.h"
#include "pending_work.h"
#include "qt_values.h"
#include "title/warp_menu.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using enum PageId;

// One menu item that runs an action, with the access keys that choose it.
struct MenuChoice {
    std::string keys;
    PageAction action;
};

char accessKey(std::string_view caption)
{
    const auto mark = caption.find('&');
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption[mark + 1])));
}

std::vector<MenuChoice> menuChoices(MenuBar bar)
{
    std::vector<MenuChoice> choices;
    for (const auto& item : bar) {
        const std::string first(1, accessKey(item.caption));
        if (item.action)
            choices.push_back({first, *item.action});
        for (const auto& child : item.children)
            choices.push_back({first + accessKey(child.caption), *child.action});
    }
    return choices;
}

// The control of a layout that lies on top at a client pixel, if any.
const ControlLayout* controlAt(const PageLayout& layout, QPoint pixel)
{
    for (const auto& control : layout.controls) {
        if (toPixels(control.place).contains(pixel))
            return &control;
    }
    return nullptr;
}

// A single action takes milliseconds; one that has not let the next follow after this long hangs.
constexpr int watchdogSeconds = 10;

// Drives random user actions through the real shell and checks, before each action, that the
// shell shows what the reference model says the previous actions must have led to.
class RandomWalk final {
public:
    RandomWalk(PageShell& shell, std::mt19937& random, int budget)
        : m_shell(shell), m_input(shell), m_random(random), m_budget(budget)
    {}

    // Runs until the run ends, the budget is spent or the shell departs from the model.
    int run()
    {
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(watchdogSeconds * 1000);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            fail("no action could follow for " + std::to_string(watchdogSeconds) + " seconds");
            m_shell.endRun();
        });
        m_shell.start();
        post();
        QApplication::exec();
        if (!m_failed && !m_model.ended())
            fail("the run ended");
        return m_done;
    }

    bool failed() const { return m_failed; }
    const std::set<PageId>& visited() const { return m_visited; }

private:
    struct Action {
        std::string description;
        std::function<void()> perform;
        bool waits = false; // waits inside the call for the page it opens
    };

    std::size_t pick(std::size_t count) { return m_random() % count; }

    void post()
    {
        m_pending.post([this] { step(); });
    }

    void step()
    {
        if (m_shell.hasEnded())
            return;
        m_watchdog.start();
        if (!m_failed)
            checkAgainstModel();
        // Once the walk is over, the pages close one by one, so that every waiting call
        // returns before the title page goes.
        if (const auto page = m_shell.inputPage())
            m_visited.insert(*page);
        Action action =
            m_failed || m_done >= m_budget ? closeFrame(*m_shell.inputPage()) : choose();
        m_log.push_back(action.description);
        if (m_log.size() > 12)
            m_log.pop_front();
        ++m_done;
        if (action.waits)
            post();
        action.perform();
        if (!action.waits)
            post();
    }

    void checkAgainstModel()
    {
        std::ostringstream problem;
        if (const auto broken = m_model.brokenRule())
            problem << *broken;
        else if (m_model.ended() != m_shell.hasEnded())
            problem << (m_model.ended() ? "the run goes on" : "the run ended");
        else if (!m_model.ended() && m_shell.openPages() != m_model.openPages())
            problem << "other pages are open";
        else if (!m_model.ended() && m_shell.stack().depth() != m_model.depth())
            problem << "the stack holds " << m_shell.stack().depth() << " calls, not "
                    << m_model.depth();
        if (!problem.str().empty())
            fail(problem.str());
    }

    void fail(const std::string& problem)
    {
        m_failed = true;
        std::ostringstream recent;
        for (const auto& line : m_log)
            recent << "\n  " << line;
        ADD_FAILURE() << problem << " after action " << m_done
                      << "; the last actions:" << recent.str();
    }

    Action choose()
    {
        const PageId page = m_model.inputPage();
        const PageLayout& layout = *allPages().find(page);
        const int roll = static_cast<int>(pick(100));
        const bool onTitle = page == frmTit;
        if (onTitle && roll < 25)
            return doubleClickWarpMenu();
        if (roll < 40)
            return clickControl(layout);
        if (roll < 58)
            return clickAnywhere(layout);
        if (roll < 74)
            return chooseMenu(layout);
        if (roll < 84)
            return tab(page);
        if (roll < 90)
            return enter(layout);
        if (roll < 95 && onTitle)
            return typeInWarpMenu();
        // The title page ends the run when it closes, so close it rarely.
        if (!onTitle || pick(8) == 0)
            return closeFrame(page);
        return tab(page);
    }

    Action clickAt(const PageLayout& layout, QPoint pixel)
    {
        if (const auto* control = controlAt(layout, pixel); control && control->click)
            m_model.run(*control->click);
        std::ostringstream description;
        description << "click " << pageName(layout.id) << " at " << pixel.x() << ", " << pixel.y();
        return {description.str(),
                [this, page = layout.id, pixel] { m_input.clickAt(page, pixel); }};
    }

    // Mostly a control that handles clicks, so that the walk goes deep into the tour.
    Action clickControl(const PageLayout& layout)
    {
        std::vector<const ControlLayout*> candidates;
        const bool clickable = pick(4) != 0;
        for (const auto& control : layout.controls) {
            if (!clickable || control.click)
                candidates.push_back(&control);
        }
        if (candidates.empty())
            return clickAnywhere(layout);
        const ControlLayout& control = *candidates[pick(candidates.size())];
        const QRect client(QPoint(0, 0), QSize(toPixels(layout.clientSize.width),
                                               toPixels(layout.clientSize.height)));
        const QRect visible = toPixels(control.place).intersected(client);
        return clickAt(layout, visible.center());
    }

    Action clickAnywhere(const PageLayout& layout)
    {
        const int x =
            static_cast<int>(pick(static_cast<std::size_t>(toPixels(layout.clientSize.width))));
        const int y =
            static_cast<int>(pick(static_cast<std::size_t>(toPixels(layout.clientSize.height))));
        return clickAt(layout, QPoint(x, y));
    }

    Action chooseMenu(const PageLayout& layout)
    {
        const auto choices = menuChoices(layout.menuBar);
        MenuChoice choice = choices[pick(choices.size())];
        if (choice.action.kind == ActionKind::CloseSelfThenEnd && pick(8) != 0)
            choice = choices.back();
        m_model.run(choice.action);
        return {"menu " + choice.keys + " on " + std::string(pageName(layout.id)),
                [this, page = layout.id, keys = choice.keys] { m_input.chooseMenu(page, keys); }};
    }

    Action tab(PageId page)
    {
        const bool back = pick(4) == 0;
        return {back ? "Shift+Tab" : "Tab", [this, page, back] {
                    m_input.key(page, back ? Qt::Key_Backtab : Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier);
                }};
    }

    // The page the warp menu's lookup opens now: the page of the selected item, if any.
    std::optional<PageId> lookupTarget() const
    {
        auto& list = dynamic_cast<QListWidget&>(m_input.control(frmTit, "List1"));
        const auto selected = list.selectedItems();
        if (selected.isEmpty())
            return std::nullopt;
        return warpMenu()[static_cast<std::size_t>(list.row(selected.front()))].page;
    }

    Action enter(const PageLayout& layout)
    {
        const QWidget* focus = QApplication::focusWidget();
        const std::string name = focus ? focus->objectName().toStdString() : std::string();
        bool waits = false;
        if (const auto* control = layout.control(name)) {
            if (control->as<PushButton>()) {
                m_model.run(*control->click);
            } else if (control->as<ListBox>()) {
                if (const auto target = lookupTarget()) {
                    m_model.lookupOpens(*target);
                    waits = true;
                }
            }
        }
        return {"Enter on " + name, [this, page = layout.id] { m_input.key(page, Qt::Key_Return); },
                waits};
    }

    Action typeInWarpMenu()
    {
        const auto letter = static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(pick(26)));
        const auto target = lookupTarget();
        if (target)
            m_model.lookupOpens(*target);
        return {"type a letter in the warp menu",
                [this, letter] {
                    m_input.control(frmTit, "List1").setFocus();
                    m_input.key(frmTit, letter);
                },
                target.has_value()};
    }

    Action doubleClickWarpMenu()
    {
        const auto row = static_cast<int>(pick(warpMenu().size()));
        m_model.lookupOpens(warpMenu()[static_cast<std::size_t>(row)].page);
        return {"double-click " + std::string(warpMenu()[static_cast<std::size_t>(row)].text),
                [this, row] { m_input.doubleClickListItem(frmTit, "List1", row); }};
    }

    Action closeFrame(PageId page)
    {
        if (!m_failed)
            m_model.closeInputPage();
        return {"close " + std::string(pageName(page)) + " through its frame",
                [this, page] { m_input.closeFrame(page); }};
    }

    PageShell& m_shell;
    PendingWork m_pending{[this] { return m_shell.hasEnded() || readyForInput(m_shell); }};
    PageInput m_input;
    std::mt19937& m_random;
    PageStackModel m_model;
    std::deque<std::string> m_log;
    QTimer m_watchdog;
    int m_budget;
    int m_done = 0;
    bool m_failed = false;
    std::set<PageId> m_visited;
};

int actionCount()
{
    const char* count = std::getenv("VELMORA_WALK_ACTIONS");
    return count ? std::atoi(count) : 10000;
}

TEST(RandomWalk, EveryActionLeavesThePagesAsTheModelSays)
{
    const std::uint32_t seed = 1996;
    std::mt19937 random(seed);
    int done = 0;
    int runs = 0;
    std::set<PageId> visited;
    std::optional<qsizetype> widgetsAfterFirstRun; // Qt keeps one widget of its own from then on
    while (done < actionCount()) {
        {
            PageShell shell(allPages());
            RandomWalk walk(shell, random, actionCount() - done);
            done += walk.run();
            ++runs;
            ASSERT_FALSE(walk.failed()) << "seed " << seed << ", run " << runs;
            visited.insert(walk.visited().begin(), walk.visited().end());
        }
        // Every page that opened during a run has released all its widgets.
        const qsizetype widgets = QApplication::allWidgets().size();
        if (!widgetsAfterFirstRun)
            widgetsAfterFirstRun = widgets;
        ASSERT_EQ(widgets, *widgetsAfterFirstRun) << "widgets left after run " << runs;
    }
    RecordProperty("runs", runs);
    for (const PageId page : allPageIds)
        EXPECT_TRUE(visited.contains(page)) << "the walk never reached " << pageName(page);
}

} // namespace
} // namespace velmora::test
