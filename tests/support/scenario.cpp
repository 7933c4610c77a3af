#include "scenario.h"

#include "page_input.h"
#include "page_shell.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::test {

Scenario::Scenario(PageShell& shell)
    : m_shell(shell), m_pending([&shell] { return shell.hasEnded() || readyForInput(shell); })
{}

Scenario& Scenario::step(std::string description, std::function<void()> action)
{
    m_steps.push_back({std::move(description), std::move(action)});
    return *this;
}

Scenario& Scenario::waitingStep(std::string description, std::function<void()> action)
{
    m_steps.push_back({std::move(description), std::move(action), true});
    return *this;
}

Scenario& Scenario::afterEnd(std::string description, std::function<void()> check)
{
    m_checksAfterEnd.push_back({std::move(description), std::move(check)});
    return *this;
}

void Scenario::run()
{
    m_shell.start();
    post(0);

    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        ADD_FAILURE() << "the scenario did not finish";
        abandon();
    });
    watchdog.start(20000);
    QApplication::exec();
    if (m_abandoned)
        return;

    if (m_next < m_steps.size()) {
        ADD_FAILURE() << "the run ended before step " << m_next + 1 << ": "
                      << m_steps[m_next].description;
    } else if (m_endedAfterLastStep && !m_checksAfterEnd.empty()) {
        ADD_FAILURE() << "the steps did not end the run";
    }
    for (const Step& check : m_checksAfterEnd) {
        SCOPED_TRACE("after the end: " + check.description);
        check.action();
    }
}

void Scenario::post(std::size_t index)
{
    m_pending.post([this, index] { runStep(index); });
}

void Scenario::runStep(std::size_t index)
{
    if (m_shell.hasEnded())
        return;
    if (index == m_steps.size()) {
        m_endedAfterLastStep = true;
        m_shell.endRun();
        return;
    }
    m_next = index + 1;
    const Step& step = m_steps[index];
    SCOPED_TRACE("step " + std::to_string(index + 1) + ": " + step.description);
    if (step.waits)
        post(index + 1);
    try {
        step.action();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        abandon();
        return;
    }
    if (!step.waits)
        post(index + 1);
}

void Scenario::abandon()
{
    m_abandoned = true;
    m_shell.endRun();
}

} // namespace velmora::test
