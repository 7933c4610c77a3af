#pragma once

#include "all_pages.h"
#include "page_shell.h"
#include "page_window.h"

#include <string>

#include <gtest/gtest.h>

namespace velmora::test {

// One page of the tour, built as the program builds it and shown as the only page of a shell.
class PageOnItsOwn : public ::testing::TestWithParam<PageId> {
protected:
    const PageLayout& layout = *allPages().find(GetParam());
    PageTable table{std::vector<PageLayout>{layout}};
    PageShell shell{table};

    void SetUp() override { shell.start(); }
    void TearDown() override { shell.endRun(); }

    PageWindow& window() const { return *shell.window(layout.id); }
};

inline std::string pageParamName(const ::testing::TestParamInfo<PageId>& info)
{
    return std::string(pageName(info.param));
}

} // namespace velmora::test
