#include "page_input.h"
#include "page_shell.h"
#include "page_window.h"
#include "scenario.h"
#include "test_pages.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using enum PageId;

constexpr int marsRow = 5;

struct Entry {
    PageId page;
    bool pageOpen;
    PageId callerPage;
    std::string_view handler;

    friend bool operator==(const Entry&, const Entry&) = default;
};

std::vector<Entry> entriesOf(const PageShell& shell)
{
    std::vector<Entry> entries;
    for (const auto& e : shell.stack().entries())
        entries.push_back({e.page, e.pageOpen, e.callerPage, e.handler});
    return entries;
}

void PrintTo(const Entry& e, std::ostream* out)
{
    *out << "(" << pageName(e.page) << (e.pageOpen ? "" : " closed") << ", " << e.handler << " on "
         << pageName(e.callerPage) << ")";
}

class PageStackScenario : public ::testing::Test {
protected:
    PageShell shell{testPageTable()};
    PageInput input{shell};
    Scenario scenario{shell};

    void expectState(std::vector<PageId> open, std::vector<Entry> entries)
    {
        EXPECT_EQ(shell.openPages(), open);
        EXPECT_EQ(shell.inputPage(), open.back());
        EXPECT_EQ(entriesOf(shell), entries);
    }
};

TEST_F(PageStackScenario, WorkedExampleOfATourChain)
{
    scenario.step("start", [&] { expectState({frmTit}, {}); })
        .step("select Mars", [&] { input.clickListItem(frmTit, "List1", marsRow); })
        .step("double-click Mars", [&] { input.doubleClickListItem(frmTit, "List1", marsRow); })
        .step("Mars is open",
              [&] {
                  expectState({frmTit, frmMar}, {{frmMar, true, frmTit, "List1"}});
              })
        .step("open a picture", [&] { input.click(frmMar, "Command1"); })
        .step("the picture is open",
              [&] {
                  expectState({frmTit, frmMar, frmMarb}, {{frmMar, true, frmTit, "List1"},
                                                          {frmMarb, true, frmMar, "Command1"}});
              })
        .step("back to Mars", [&] { input.click(frmMarb, "Command1"); })
        .step("Mars again",
              [&] {
                  expectState({frmTit, frmMar}, {{frmMar, true, frmTit, "List1"}});
              })
        .step("continue", [&] { input.click(frmMar, "Command3"); })
        .step("the asteroids wait on the closed Mars",
              [&] {
                  expectState({frmTit, frmAst}, {{frmMar, false, frmTit, "List1"},
                                                 {frmAst, true, frmMar, "Command3"}});
              })
        .step("return", [&] { input.click(frmAst, "Command4"); })
        .step("back on the title page", [&] { expectState({frmTit}, {}); })
        .step("Mars is still selected", [&] {
            auto& list = dynamic_cast<QListWidget&>(input.control(frmTit, "List1"));
            EXPECT_EQ(list.currentRow(), marsRow);
            EXPECT_TRUE(list.item(marsRow)->isSelected());
        });
    scenario.run();
}

TEST_F(PageStackScenario, WholeTourNestsTwelveCallsAndOneReturnUnwindsThem)
{
    const std::vector<PageId> tour{frmOve, frmSun, frmMer, frmVen, frmEar, frmMar,
                                   frmAst, frmJup, frmSat, frmUra, frmNep, frmPlu};
    scenario.step("begin", [&] { input.click(frmTit, "Command1"); });
    for (std::size_t i = 0; i + 1 < tour.size(); ++i) {
        scenario.step("on " + std::string(pageName(tour[i])), [&, i] {
            EXPECT_EQ(shell.openPages(), (std::vector{frmTit, tour[i]}));
            EXPECT_EQ(shell.stack().depth(), i + 1);
            input.click(tour[i], "Command3");
        });
    }
    scenario
        .step("on Pluto, the last tour page, with twelve calls pending",
              [&] {
                  EXPECT_EQ(shell.openPages(), (std::vector{frmTit, frmPlu}));
                  EXPECT_EQ(shell.stack().depth(), 12u);
                  EXPECT_EQ(input.window(frmPlu).control("Command3"), nullptr);
              })
        .step("the glossary above Pluto", [&] { input.chooseMenu(frmPlu, "ha"); })
        .step("help", [&] { input.chooseMenu(frmDef, "hh"); })
        .step("about", [&] { input.chooseMenu(frmHel, "a"); })
        .step(
            "fifteen entries, five pages",
            [&] {
                EXPECT_EQ(shell.stack().depth(), 15u);
                EXPECT_EQ(shell.openPages(), (std::vector{frmTit, frmPlu, frmDef, frmHel, frmAbo}));
                input.chooseMenu(frmAbo, "fc");
            })
        .step("help again",
              [&] {
                  EXPECT_EQ(shell.inputPage(), frmHel);
                  input.chooseMenu(frmHel, "fc");
              })
        .step("glossary again",
              [&] {
                  EXPECT_EQ(shell.inputPage(), frmDef);
                  input.click(frmDef, "Command1");
              })
        .step("Pluto again",
              [&] {
                  EXPECT_EQ(shell.inputPage(), frmPlu);
                  input.click(frmPlu, "Command4");
              })
        .step("one return reaches the title page", [&] { expectState({frmTit}, {}); });
    scenario.run();
}

TEST_F(PageStackScenario, TitlePageTakesNoInputWhileAnotherPageIsOpen)
{
    scenario.step("begin", [&] { input.click(frmTit, "Command1"); })
        .step("try every input of the title page",
              [&] {
                  input.click(frmTit, "Command1");
                  input.doubleClickListItem(frmTit, "List1", marsRow);
                  input.chooseMenu(frmTit, "fc");
                  input.closeFrame(frmTit);
              })
        .step("nothing happened", [&] {
            EXPECT_EQ(shell.openPages(), (std::vector{frmTit, frmOve}));
            EXPECT_EQ(shell.stack().depth(), 1u);
            EXPECT_FALSE(shell.hasEnded());
        });
    scenario.run();
}

TEST_F(PageStackScenario, TypedLetterOpensTheSelectedPageBeforeTheListSeesIt)
{
    QListWidget* list = nullptr;
    scenario
        .step("select Mars",
              [&] {
                  list = &dynamic_cast<QListWidget&>(input.control(frmTit, "List1"));
                  input.clickListItem(frmTit, "List1", marsRow);
              })
        .waitingStep("type J", [&] { input.key(frmTit, Qt::Key_J); })
        .step("Mars opened, and the list has not moved yet",
              [&] {
                  expectState({frmTit, frmMar}, {{frmMar, true, frmTit, "List1"}});
                  EXPECT_EQ(list->currentRow(), marsRow);
                  input.click(frmMar, "Command4");
              })
        .step("then the list moved to Jupiter", [&] {
            expectState({frmTit}, {});
            EXPECT_EQ(list->currentRow(), 7);
        });
    scenario.run();
}

TEST_F(PageStackScenario, KeysWithNothingSelectedOpenNothing)
{
    scenario
        .step("type Enter and a letter",
              [&] {
                  input.control(frmTit, "List1").setFocus();
                  input.key(frmTit, Qt::Key_Return);
                  input.key(frmTit, Qt::Key_M);
              })
        .step("nothing opened", [&] { expectState({frmTit}, {}); });
    scenario.run();
}

TEST_F(PageStackScenario, FrameCloseActsAsClose)
{
    scenario.step("begin", [&] { input.click(frmTit, "Command1"); })
        .step("close the overview through its frame", [&] { input.closeFrame(frmOve); })
        .step("back on the title page", [&] { expectState({frmTit}, {}); })
        .step("close the title page through its frame", [&] { input.closeFrame(frmTit); })
        .afterEnd("no page is left", [&] {
            EXPECT_TRUE(shell.hasEnded());
            EXPECT_TRUE(shell.openPages().empty());
        });
    scenario.run();
}

TEST_F(PageStackScenario, FileCloseOnTheTitlePageEndsTheRun)
{
    scenario.step("File > Close", [&] { input.chooseMenu(frmTit, "fc"); })
        .afterEnd("no page is left", [&] {
            EXPECT_TRUE(shell.hasEnded());
            EXPECT_TRUE(shell.openPages().empty());
        });
    scenario.run();
}

} // namespace
} // namespace velmora::test
