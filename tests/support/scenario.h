#pragma once

#include "pending_work.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {
class PageShell;
}

namespace velmora::test {

// Runs the steps of a scenario through the real event loop. Each step runs after everything the
// previous one queued, once the shell is ready for input, so it runs inside whichever nested loop
// of the page stack is waiting. A step that itself waits in a nested loop (a key that opens a
// page at once) is marked so: the next step is posted before it runs.
//
// The steps must all run while the run goes on; checks of what the end of the run left are
// written as checks after the end, and then the steps themselves must have ended the run.
class Scenario final {
public:
    explicit Scenario(PageShell& shell);

    Scenario& step(std::string description, std::function<void()> action);
    Scenario& waitingStep(std::string description, std::function<void()> action);
    Scenario& afterEnd(std::string description, std::function<void()> check);

    // Starts the shell, runs the steps, ends the run after the last one if it still goes on, and
    // then runs the checks after the end.
    void run();

private:
    struct Step {
        std::string description;
        std::function<void()> action;
        bool waits = false;
    };

    void post(std::size_t index);
    void runStep(std::size_t index);
    void abandon();

    PageShell& m_shell;
    std::vector<Step> m_steps;
    std::vector<Step> m_checksAfterEnd;
    std::size_t m_next = 0;
    bool m_endedAfterLastStep = false;
    bool m_abandoned = false;
    PendingWork m_pending;
};

} // namespace velmora::test
