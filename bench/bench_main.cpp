#include "platform_look.h"
#include "registration.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    velmora::applyPlatformLook(application);
    velmora::registerDecodeBenchmarks();
    velmora::registerPageBenchmarks();
    velmora::registerProcessBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
