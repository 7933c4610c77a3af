#include "contact_sheet.h"
#include "generator.h"
#include "picture_table.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <QGuiApplication>
#include <QStringList>

namespace {

constexpr const char* usage =
    "usage: velmora_artwork --out CONTENT_DIR [--sheet SHEET.png] [PAGE | icon]...\n"
    "Renders the pictures and the icon (all of them, or those named) into CONTENT_DIR.\n";

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// One line a picture: its shortest encoding against its budget, and why it failed if it did.
void printReport(const char* page, const velmora::GeneratedPicture& picture)
{
    const velmora::EncodingReport& report = picture.report;
    if (report.budget == 0) {
        std::printf("%-8s FAILED: %s\n", page, picture.error.c_str());
        return;
    }
    std::printf("%-8s shortest %7zu of %7zu bytes (%3zu%%)%s%s\n", page, report.shortest,
                report.budget, report.shortest * 100 / report.budget,
                picture.error.empty() ? "" : "  FAILED: ", picture.error.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv); // fonts need it; the tool's own options stay ours

    QString outDir;
    QString sheetPath;
    QStringList wanted;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--out" && i + 1 < argc)
            outDir = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--sheet" && i + 1 < argc)
            sheetPath = QString::fromLocal8Bit(argv[++i]);
        else if (arg.startsWith("--"))
            return std::fputs(usage, stderr), 2;
        else
            wanted << arg;
    }
    if (outDir.isEmpty())
        return std::fputs(usage, stderr), 2;

    using namespace velmora;
    std::vector<const PictureSpec*> chosen;
    for (const PictureSpec& spec : pictureTable()) {
        if (wanted.isEmpty() || wanted.contains(QString::fromUtf8(pageName(spec.page).data(),
                                                                  pageName(spec.page).size())))
            chosen.push_back(&spec);
    }

    // Pictures render independently of each other, so they are spread over the cores.
    std::vector<GeneratedPicture> pictures(chosen.size());
    std::atomic<std::size_t> next = 0;
    const unsigned workers = std::max(
        1u, std::min(std::thread::hardware_concurrency(), static_cast<unsigned>(chosen.size())));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            for (std::size_t i; (i = next++) < chosen.size();)
                pictures[i] = generatePicture(*chosen[i]);
        });
    }
    for (auto& thread : threads)
        thread.join();

    const std::filesystem::path content = outDir.toStdString();
    std::vector<const GeneratedFile*> written;
    bool ok = true;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const GeneratedPicture& picture = pictures[i];
        printReport(pageName(chosen[i]->page).data(), picture);
        if (!picture.file) {
            ok = false;
            continue;
        }
        ok = writeFile(content / picture.file->path, picture.file->bytes) && ok;
        written.push_back(&*picture.file);
    }

    GeneratedFile icon;
    if (wanted.isEmpty() || wanted.contains("icon")) {
        icon = generateIcon();
        ok = writeFile(content / icon.path, icon.bytes) && ok;
        written.push_back(&icon);
    }

    if (!sheetPath.isEmpty()) {
        try {
            if (!writeContactSheet(written, sheetPath))
                throw std::runtime_error("cannot write the file");
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sheetPath), error.what());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
