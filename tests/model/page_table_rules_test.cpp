#include "all_pages.h"
#include "tour/tour_order.h"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

std::string_view kindPrefix(const ControlSettings& settings)
{
    constexpr std::array<std::string_view, std::variant_size_v<ControlSettings>> prefixes{
        "Command", "Label", "Text", "Picture", "List"};
    return prefixes[settings.index()];
}

bool onGrid(int twips)
{
    return twips % twipsPerPixel == 0;
}

// Every page follows the rules of the page model; the program never checks them at run time.
class EveryPage : public ::testing::TestWithParam<PageLayout> {};

TEST_P(EveryPage, TabPositionsRunFromZeroWithoutGaps)
{
    std::vector<int> positions;
    for (const auto& control : GetParam().controls)
        positions.push_back(control.tabPosition);
    std::ranges::sort(positions);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(positions[i], static_cast<int>(i));
}

TEST_P(EveryPage, PositionZeroIsItsTextOrPictureBox)
{
    const auto& controls = GetParam().controls;
    const auto first = std::ranges::find(controls, 0, &ControlLayout::tabPosition);
    ASSERT_NE(first, controls.end());
    EXPECT_TRUE(first->as<TextBox>() || first->as<PictureBox>()) << first->name;
}

TEST_P(EveryPage, ControlsAreNamedAfterTheirKindOnce)
{
    std::set<std::string_view> names;
    for (const auto& control : GetParam().controls) {
        EXPECT_TRUE(control.name.starts_with(kindPrefix(control.settings))) << control.name;
        EXPECT_TRUE(names.insert(control.name).second) << control.name << " stands twice";
    }
}

TEST_P(EveryPage, LabelsAreStoredAfterEveryOtherControl)
{
    const auto& controls = GetParam().controls;
    const auto firstLabel =
        std::ranges::find_if(controls, [](const auto& c) { return c.template as<Label>(); });
    EXPECT_TRUE(std::all_of(firstLabel, controls.end(),
                            [](const auto& c) { return c.template as<Label>() != nullptr; }));
}

TEST_P(EveryPage, EveryPlaceAndSizeFallsOnWholePixels)
{
    const auto& page = GetParam();
    EXPECT_TRUE(onGrid(page.place.left) && onGrid(page.place.top));
    EXPECT_TRUE(onGrid(page.clientSize.width) && onGrid(page.clientSize.height));
    for (const auto& c : page.controls) {
        EXPECT_TRUE(onGrid(c.place.left) && onGrid(c.place.top) && onGrid(c.place.width) &&
                    onGrid(c.place.height))
            << c.name;
    }
}

TEST_P(EveryPage, ClicksAreBoundOnButtonsAndPictureBoxesOnly)
{
    for (const auto& c : GetParam().controls) {
        if (c.as<PushButton>()) {
            EXPECT_TRUE(c.click.has_value()) << c.name << " handles no click";
        } else if (!c.as<PictureBox>()) {
            EXPECT_FALSE(c.click.has_value()) << c.name << " handles a click";
        }
    }
}

TEST_P(EveryPage, OnlyTheTitlePageEndsTheRun)
{
    const auto& page = GetParam();
    const auto endsRun = [](const PageAction& action) {
        return action.kind == ActionKind::CloseSelfThenEnd;
    };
    bool menuEndsRun = false;
    for (const auto& item : page.menuBar) {
        for (const auto& child : item.children)
            menuEndsRun = menuEndsRun || (child.action && endsRun(*child.action));
    }
    EXPECT_EQ(menuEndsRun, page.id == PageId::frmTit);
    for (const auto& c : page.controls)
        EXPECT_FALSE(c.click && endsRun(*c.click)) << c.name;
}

std::string pageTestName(const ::testing::TestParamInfo<PageLayout>& info)
{
    return std::string(pageName(info.param.id));
}

INSTANTIATE_TEST_SUITE_P(PageTable, EveryPage,
                         ::testing::ValuesIn(allPages().pages().begin(), allPages().pages().end()),
                         pageTestName);

TEST(PageTable, StartsWithTheTitlePageAndKeepsPageOrder)
{
    const auto pages = allPages().pages();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front().id, PageId::frmTit);
    EXPECT_TRUE(std::ranges::is_sorted(pages, {}, [](const auto& p) { return pageIndex(p.id); }));
}

void expectTargetExists(const PageTable& table, const std::optional<PageAction>& action,
                        PageId page, std::string_view handler)
{
    if (action && action->opensPage()) {
        EXPECT_NE(table.find(action->target), nullptr) << pageName(page) << " " << handler;
    }
}

TEST(PageTable, EveryTargetIsAPageOfTheTable)
{
    const PageTable& table = allPages();
    for (const auto& page : table.pages()) {
        for (const auto& c : page.controls)
            expectTargetExists(table, c.click, page.id, c.name);
        for (const auto& item : page.menuBar) {
            expectTargetExists(table, item.action, page.id, item.name);
            for (const auto& child : item.children)
                expectTargetExists(table, child.action, page.id, child.name);
        }
    }
}

// A body page's picture pages carry its name and a letter: a for the small title picture (Pluto's
// opens nothing), then b, c, d, e for the image buttons from the top of the column down.
TEST(PageTable, BodyPagesOpenTheirPicturePagesInLetterOrder)
{
    constexpr std::array<std::string_view, 4> buttonNames{"Command1", "Command2", "Command5",
                                                          "Command6"};
    for (const TourStop& stop : tourOrder()) {
        const PageLayout& page = *allPages().find(stop.page);
        if (page.id == PageId::frmOve)
            continue;
        SCOPED_TRACE(pageName(page.id));
        const auto pictureName = [&page](char letter) {
            return std::string(pageName(page.id)) + letter;
        };

        std::vector<const ControlLayout*> imageButtons;
        for (const auto& control : page.controls) {
            if (control.as<PushButton>() && control.click->kind == ActionKind::OpenPage)
                imageButtons.push_back(&control);
        }
        std::ranges::sort(imageButtons, {}, [](const ControlLayout* c) { return c->place.top; });
        ASSERT_LE(imageButtons.size(), buttonNames.size());
        for (std::size_t i = 0; i < imageButtons.size(); ++i) {
            EXPECT_EQ(imageButtons[i]->name, buttonNames[i]);
            EXPECT_EQ(pageName(imageButtons[i]->click->target),
                      pictureName(static_cast<char>('b' + i)))
                << imageButtons[i]->name;
        }

        const ControlLayout* picture = page.control("Picture1");
        ASSERT_NE(picture, nullptr);
        if (page.id == PageId::frmPlu) {
            EXPECT_FALSE(picture->click.has_value());
        } else {
            ASSERT_TRUE(picture->click.has_value());
            EXPECT_EQ(pageName(picture->click->target), pictureName('a'));
        }
    }
}

} // namespace
} // namespace velmora::test
