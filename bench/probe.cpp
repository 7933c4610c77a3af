#include "all_pages.h"
#include "first_paint.h"
#include "page_shell.h"
#include "page_window.h"
#include "platform_look.h"
#include "program_icon.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <QApplication>
#include <QLabel>

// A process that starts, shows a window and reports the moment its first paint reached the screen
// and its peak resident memory by then. Built four times: a plain Qt window and a plain window
// with one line of text, both of the title page's outer size; the tour's start-up to its painted
// title page; and a full tour, every page opened over the title page, painted and closed in turn.
namespace {

// The title page's window: its client area and the menu bar above it.
constexpr int titleWindowWidth = 508;
constexpr int titleWindowHeight = 439;

long peakResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

#if defined(VELMORA_PROBE_FULL_TOUR)
void tourEveryPage()
{
    const auto& pages = velmora::allPages().pages();
    for (auto page = pages.begin() + 1; page != pages.end(); ++page) {
        const velmora::PageTable table(std::vector<velmora::PageLayout>{*page});
        velmora::PageShell shell(table);
        velmora::bench::FirstPaint painted;
        shell.start();
        painted.wait();
    }
}
#endif

} // namespace

int main(int, char** argv)
{
    int argc = 1;
    QApplication application(argc, argv);
    velmora::bench::FirstPaint painted;
#if defined(VELMORA_PROBE_PLAIN) || defined(VELMORA_PROBE_LABEL)
    QWidget window;
    window.setFixedSize(titleWindowWidth, titleWindowHeight);
#if defined(VELMORA_PROBE_LABEL)
    QLabel label(QStringLiteral("A visual tour of our little corner of the galaxy."), &window);
#endif
    window.show();
    painted.wait();
#else
    velmora::applyPlatformLook(application);
    application.setWindowIcon(velmora::programIcon());
    velmora::PageShell shell(velmora::allPages());
    shell.start();
    painted.wait();
#if defined(VELMORA_PROBE_FULL_TOUR)
    tourEveryPage();
#endif
#endif
    const long long paintedAt = monotonicNanoseconds();
    std::printf("painted_ns %lld peak_kib %ld\n", paintedAt, peakResidentKib());
    std::fflush(stdout);
    return 0;
}
