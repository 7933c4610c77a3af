#include "page_input.h"
#include "page_shell.h"
#include "page_window.h"
#include "scenario.h"
#include "test_pages.h"

#include <cctype>
#include <optional>

#include <QListWidget>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using enum PageId;

constexpr int overviewRow = 0;

class WarpMenuInput : public ::testing::Test {
protected:
    PageShell shell{testPageTable()};
    PageInput input{shell};
    Scenario scenario{shell};

    QListWidget& list() { return dynamic_cast<QListWidget&>(input.control(frmTit, "List1")); }

    void expectOverviewSelected()
    {
        ASSERT_EQ(list().selectedItems().size(), 1);
        EXPECT_EQ(list().row(list().selectedItems().front()), overviewRow);
    }

    // Selects "Overview" with a click, which gives the list the focus.
    Scenario& selectOverview()
    {
        return scenario.step("select Overview",
                             [this] { input.clickListItem(frmTit, "List1", overviewRow); });
    }
};

// A key pressed in the warp menu with "Overview" selected, and the page it opens, if any.
struct KeyCase {
    std::string_view name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::optional<PageId> opens;
};

void PrintTo(const KeyCase& key, std::ostream* out)
{
    *out << key.name;
}

class WarpMenuKey : public WarpMenuInput, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WarpMenuKey, OpensThePageOnlyForATypedCharacterAndKeepsTheSelection)
{
    const KeyCase& key = GetParam();
    selectOverview()
        .waitingStep("press " + std::string(key.name),
                     [&] { input.key(frmTit, key.key, key.modifiers); })
        .step("the page opened, or nothing",
              [&] {
                  if (key.opens) {
                      EXPECT_EQ(shell.openPages(), (std::vector{frmTit, *key.opens}));
                      input.click(*key.opens, "Command4");
                  } else {
                      EXPECT_EQ(shell.openPages(), std::vector{frmTit});
                  }
              })
        .step("the list still has an item selected", [&] {
            EXPECT_EQ(shell.openPages(), std::vector{frmTit});
            EXPECT_EQ(list().selectedItems().size(), 1);
        });
    scenario.run();
}

INSTANTIATE_TEST_SUITE_P(
    TitlePage, WarpMenuKey,
    ::testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, frmOve},
                      KeyCase{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, frmOve},
                      KeyCase{"a letter", Qt::Key_O, Qt::NoModifier, frmOve},
                      KeyCase{"a capital", Qt::Key_M, Qt::ShiftModifier, frmOve},
                      KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, frmOve},
                      KeyCase{"Alt+C", Qt::Key_C, Qt::AltModifier, std::nullopt},
                      KeyCase{"Alt+X", Qt::Key_X, Qt::AltModifier, std::nullopt},
                      KeyCase{"Alt+P", Qt::Key_P, Qt::AltModifier, std::nullopt},
                      KeyCase{"Ctrl+O", Qt::Key_O, Qt::ControlModifier, std::nullopt},
                      KeyCase{"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, std::nullopt},
                      KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, std::nullopt},
                      KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, std::nullopt},
                      KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, std::nullopt},
                      KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, std::nullopt}),
    [](const auto& info) {
        std::string name(info.param.name);
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

TEST_F(WarpMenuInput, MenuKeysOpenTheMenusWhileTheListHasTheFocus)
{
    selectOverview()
        .step("Alt+A", [&] { input.chooseMenu(frmTit, "a"); })
        .step("About opened, not the overview",
              [&] {
                  EXPECT_EQ(shell.openPages(), (std::vector{frmTit, frmAbo}));
                  input.chooseMenu(frmAbo, "fc");
              })
        .step("Alt+H, then Help", [&] { input.chooseMenu(frmTit, "hh"); })
        .step("Help opened", [&] {
            EXPECT_EQ(shell.openPages(), (std::vector{frmTit, frmHel}));
            input.chooseMenu(frmHel, "fc");
        });
    scenario.run();
}

TEST_F(WarpMenuInput, NoClickClearsTheSelection)
{
    selectOverview()
        .step("Ctrl+click Overview",
              [&] { input.clickListItem(frmTit, "List1", overviewRow, Qt::ControlModifier); })
        .step("click beside the items",
              [&] {
                  expectOverviewSelected();
                  list().scrollToBottom();
                  const QWidget& viewport = *list().viewport();
                  const QPoint beside(viewport.width() / 2, viewport.height() - 1);
                  ASSERT_FALSE(list().indexAt(beside).isValid()) << "no room beside the items";
                  input.clickAt(frmTit, viewport.mapTo(input.window(frmTit).clientArea(), beside));
              })
        .waitingStep("Enter",
                     [&] {
                         expectOverviewSelected();
                         input.key(frmTit, Qt::Key_Return);
                     })
        .step("Enter opened the overview", [&] {
            EXPECT_EQ(shell.openPages(), (std::vector{frmTit, frmOve}));
        });
    scenario.run();
}

} // namespace
} // namespace velmora::test
