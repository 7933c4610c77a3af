#include "all_pages.h"
#include "page_shell.h"
#include "page_window.h"
#include "platform_look.h"

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class TitlePage : public ::testing::Test {
protected:
    PageShell shell{allPages()};

    void SetUp() override { shell.start(); }
    void TearDown() override { shell.endRun(); }

    PageWindow& page() { return *shell.window(PageId::frmTit); }
    // The control of the page that lies at a client pixel.
    QWidget* at(int x, int y)
    {
        QWidget* widget = page().clientArea()->childAt(x, y);
        while (widget && widget->parentWidget() != page().clientArea())
            widget = widget->parentWidget();
        return widget;
    }
};

TEST_F(TitlePage, TheOnePixelOverlapsGoToTheControlStoredFirst)
{
    // The list covers the bottom row of "Warp Menu"; the picture the bottom row of the heading.
    EXPECT_EQ(at(420, 95), page().control("Label3"));
    EXPECT_EQ(at(420, 96), page().control("List1"));
    EXPECT_EQ(at(100, 55), page().control("Label1"));
    EXPECT_EQ(at(100, 56), page().control("Picture1"));
    EXPECT_EQ(at(420, 56), page().control("Label1")) << "right of the picture the heading is whole";
}

TEST_F(TitlePage, ShowsItsCaptionHeadingAndAnEmptyWarpMenu)
{
    EXPECT_EQ(page().windowTitle(), "Solar System");
    auto* heading = dynamic_cast<QLabel*>(page().control("Label1"));
    EXPECT_EQ(heading->text(), "Velmora");
    const QFontInfo face(heading->font());
    EXPECT_TRUE(face.family().startsWith("URW Gothic")) << face.family().toStdString();
    EXPECT_TRUE(face.italic());
    EXPECT_EQ(face.pixelSize(), 35);

    auto* list = dynamic_cast<QListWidget*>(page().control("List1"));
    EXPECT_EQ(list->count(), 12);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_TRUE(QFontInfo(list->font()).family().startsWith("Liberation Sans"));
}

TEST_F(TitlePage, MenuBarIsTheButtonFaceGrey)
{
    QMenuBar& bar = *page().menuBar();
    const QImage image = bar.grab().toImage();
    const QRect about = bar.actionGeometry(bar.actions().back());
    const int middle = image.height() / 2;
    EXPECT_EQ(image.pixelColor(about.left() + 1, middle), buttonFaceColour) << "behind an item";
    EXPECT_EQ(image.pixelColor(image.width() - 2, middle), buttonFaceColour) << "beside the items";
}

} // namespace
} // namespace velmora::test
