#include "page_on_its_own.h"
#include "qt_values.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// On every page: where two controls overlap, the one stored first lies on top and takes the
// click; where no control lies, the page's own back colour shows.
class PageStacking : public PageOnItsOwn {
protected:
    QWidget* controlAt(QPoint pixel)
    {
        QWidget* client = window().clientArea();
        QWidget* widget = client->childAt(pixel);
        while (widget && widget->parentWidget() != client)
            widget = widget->parentWidget();
        return widget;
    }
};

TEST_P(PageStacking, TheControlStoredFirstLiesOnTop)
{
    const QRect client = window().clientArea()->rect();
    for (std::size_t upper = 0; upper < layout.controls.size(); ++upper) {
        const QRect top = toPixels(layout.controls[upper].place);
        for (std::size_t lower = upper + 1; lower < layout.controls.size(); ++lower) {
            const QRect overlap = top.intersected(toPixels(layout.controls[lower].place)) & client;
            if (overlap.isEmpty())
                continue;
            for (const QPoint corner : {overlap.topLeft(), overlap.bottomRight()}) {
                EXPECT_EQ(controlAt(corner), window().control(layout.controls[upper].name))
                    << layout.controls[upper].name << " over " << layout.controls[lower].name;
            }
        }
    }
}

TEST_P(PageStacking, ThePageShowsItsBackColourWhereNoControlLies)
{
    const QImage drawn =
        window().clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRegion controls;
    for (const auto& control : layout.controls)
        controls += toPixels(control.place);
    const QRgb back = toQColor(layout.back).rgb();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!controls.contains(QPoint(x, y))) {
                ASSERT_EQ(drawn.pixel(x, y), back) << x << ", " << y;
            }
        }
    }
}

std::vector<PageId> everyPage()
{
    return {allPageIds.begin(), allPageIds.end()};
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageStacking, ::testing::ValuesIn(everyPage()), pageParamName);

} // namespace
} // namespace velmora::test
