#include "generator_run.h"
#include "stored_file.h"

#include <fstream>

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

const std::filesystem::path regularFace =
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// Points fontconfig at a folder that holds `faces` alone; returns the environment for it.
std::string offerOnly(const ScratchFolder& scratch, const std::vector<std::filesystem::path>& faces)
{
    const auto fonts = scratch.path() / "fonts";
    std::filesystem::create_directories(fonts);
    for (const auto& face : faces)
        std::filesystem::create_symlink(face, fonts / face.filename());
    const auto config = scratch.path() / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.string()
                          << "</dir><cachedir>" << (scratch.path() / "cache").string()
                          << "</cachedir></fontconfig>\n";
    return "FONTCONFIG_FILE=\"" + config.string() + "\"";
}

// frmEarc letters its title in Liberation Sans Bold; frmSuna carries no lettering. Neither a
// missing family nor a missing weight may abort the run or be stood in for by another face.
TEST(MissingFont, FailsTheLetteredPictureAndStillMakesTheOthers)
{
    ASSERT_TRUE(std::filesystem::exists(regularFace));
    const struct {
        const char* fonts;
        std::vector<std::filesystem::path> faces;
    } cases[] = {
        {"no fonts at all", {}},
        {"the regular face alone", {regularFace}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fonts);
        const ScratchFolder scratch("missing_font");
        const auto out = scratch.path() / "content";
        const GeneratorRun run =
            runGenerator(out, {"frmEarc", "frmSuna"}, offerOnly(scratch, c.faces));
        ASSERT_TRUE(run.exited) << "the generator was killed";
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("frmEarc  FAILED: font not installed: Liberation Sans Bold"),
                  std::string::npos)
            << run.output;
        EXPECT_FALSE(std::filesystem::exists(out / "frmEarc/picture.bmp"));
        EXPECT_TRUE(readBytes((out / "frmSuna/picture.bmp").string()) ==
                    contentFile("frmSuna/picture.bmp"));
    }
}

} // namespace
} // namespace velmora::test
