#include "bmp_decoder.h"
#include "page_content.h"
#include "page_on_its_own.h"
#include "platform_look.h"
#include "qt_values.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Every page that shows a picture, drawn on its own: inside the client area, wherever no control
// stored before the picture box lies over it, the box shows its picture one pixel to one pixel
// from its top-left corner and its back colour to the right of and below it.
class PagePicture : public PageOnItsOwn {};

TEST_P(PagePicture, ShowsItsVisiblePartAndItsStrips)
{
    auto decoded = decodeBmp(pagePictureBytes(layout.id));
    ASSERT_TRUE(std::holds_alternative<QImage>(decoded)) << std::get<DecodeError>(decoded).reason;
    const QImage picture = std::get<QImage>(decoded);

    const QImage drawn =
        window().clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QRegion covered;
    QRect box;
    QColor back;
    for (const auto& control : layout.controls) {
        if (const auto* settings = control.as<PictureBox>()) {
            box = toPixels(control.place);
            back = settings->back ? toQColor(*settings->back) : pictureBoxColour;
            break;
        }
        covered += toPixels(control.place);
    }
    const QRect visible = box.intersected(drawn.rect());
    int checked = 0;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            if (covered.contains(QPoint(x, y)))
                continue;
            const QPoint inPicture(x - box.left(), y - box.top());
            const QRgb expected =
                picture.rect().contains(inPicture) ? picture.pixel(inPicture) : back.rgb();
            ASSERT_EQ(drawn.pixel(x, y), expected) << "client pixel " << x << ", " << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

std::vector<PageId> pagesWithPictures()
{
    std::vector<PageId> pages;
    for (const auto& page : allPages().pages()) {
        if (page.control("Picture1"))
            pages.push_back(page.id);
    }
    return pages;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PagePicture, ::testing::ValuesIn(pagesWithPictures()),
                         pageParamName);

} // namespace
} // namespace velmora::test
