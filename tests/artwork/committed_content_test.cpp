#include "generator_run.h"
#include "picture_table.h"
#include "stored_file.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The generator, run into an empty folder, writes exactly the files committed under content/.
TEST(CommittedContent, IsWhatTheGeneratorWrites)
{
    const ScratchFolder folder("artwork");
    const GeneratorRun run = runGenerator(folder.path());
    ASSERT_TRUE(run.exited && run.exitCode == 0) << run.output;

    std::vector<std::string> paths = {"icon/app.ico"};
    for (const PictureSpec& spec : pictureTable())
        paths.push_back(std::string(pageName(spec.page)) + "/picture.bmp");
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto written = readBytes((folder.path() / path).string());
        ASSERT_FALSE(written.empty());
        EXPECT_TRUE(written == contentFile(path)) << "run: cmake --build build --target artwork";
    }
}

} // namespace
} // namespace velmora::test
