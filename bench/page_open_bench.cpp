#include "all_pages.h"
#include "first_paint.h"
#include "page_shell.h"
#include "page_window.h"
#include "registration.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

// Opening each page to its first paint on the screen, against an empty window of the same size
// shown to its first paint. Closing either is not counted.
namespace velmora {
namespace {

void openAndPaint(benchmark::State& state, const PageLayout* layout)
{
    const PageTable table(std::vector<PageLayout>{*layout});
    for (auto _ : state) {
        PageShell shell(table);
        bench::FirstPaint painted;
        shell.start();
        painted.wait();
        state.PauseTiming();
        shell.endRun();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The page's window as built: its client area and its menu bar.
QSize windowSize(const PageLayout& layout)
{
    const PageTable table(std::vector<PageLayout>{layout});
    PageShell shell(table);
    bench::FirstPaint painted;
    shell.start();
    painted.wait();
    const QSize size = shell.window(layout.id)->size();
    shell.endRun();
    QCoreApplication::processEvents();
    return size;
}

void emptyAndPaint(benchmark::State& state, const PageLayout* layout)
{
    const QSize size = windowSize(*layout);
    for (auto _ : state) {
        QWidget window;
        window.setFixedSize(size);
        bench::FirstPaint painted;
        window.show();
        painted.wait();
        state.PauseTiming();
        window.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

void registerPageBenchmarks()
{
    for (const auto& layout : allPages().pages()) {
        const std::string name(pageName(layout.id));
        benchmark::RegisterBenchmark(("OpenPage/" + name).c_str(), openAndPaint, &layout)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("EmptyWindow/" + name).c_str(), emptyAndPaint, &layout)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace velmora
