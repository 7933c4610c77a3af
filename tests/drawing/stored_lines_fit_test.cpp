#include "page_on_its_own.h"

#include <cmath>
#include <sstream>

#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using enum PageId;

struct Overflow {
    int line; // from 1
    QString text;
    int pixels;
};

// The stored lines that do not fit on one row of the box, with how much each is too wide. The
// box's own layout decides; the measured width is there to say by how much, and to catch a box
// that was laid out at another width than it wraps at.
std::vector<Overflow> overflowingLines(const QPlainTextEdit& box)
{
    const QTextDocument& document = *box.document();
    auto& layout = *qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout());
    const qreal usableWidth = box.viewport()->width() - 2 * document.documentMargin();
    const QFontMetricsF metrics(box.font());

    std::vector<Overflow> overflows;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.trimmed().isEmpty())
            continue;
        layout.blockBoundingRect(block); // lays out a block that has not been shown yet
        // Spaces at a line's end hang past the edge without wrapping it.
        QString inked = text;
        while (inked.endsWith(QLatin1Char(' ')))
            inked.chop(1);
        const qreal tooWide = metrics.horizontalAdvance(inked) - usableWidth;
        if (block.layout()->lineCount() == 1 && tooWide <= 0)
            continue;
        overflows.push_back({block.blockNumber() + 1, text, static_cast<int>(std::ceil(tooWide))});
    }
    return overflows;
}

std::string describe(PageId page, const std::vector<Overflow>& overflows)
{
    std::ostringstream out;
    for (const auto& overflow : overflows) {
        out << pageName(page) << " line " << overflow.line << ", " << overflow.pixels
            << " px too wide: \"" << overflow.text.toStdString() << "\"\n";
    }
    return out.str();
}

// Every stored line of these texts was broken by hand to fit its box on one row; only the
// overview's box may wrap its lines.
std::vector<PageId> pagesWithHandBrokenText()
{
    std::vector<PageId> pages;
    for (const auto& page : allPages().pages()) {
        if (page.control("Text1") && page.id != frmOve)
            pages.push_back(page.id);
    }
    return pages;
}

class StoredLines : public PageOnItsOwn {};

TEST_P(StoredLines, EachFitsOnOneRowOfItsBox)
{
    const auto& box = *qobject_cast<QPlainTextEdit*>(window().control("Text1"));
    const std::vector<Overflow> overflows = overflowingLines(box);
    EXPECT_TRUE(overflows.empty()) << describe(layout.id, overflows);
}

INSTANTIATE_TEST_SUITE_P(HandBrokenTexts, StoredLines,
                         ::testing::ValuesIn(pagesWithHandBrokenText()), pageParamName);

} // namespace
} // namespace velmora::test
