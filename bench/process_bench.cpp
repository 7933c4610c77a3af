#include "registration.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

// Whole processes, from their start to their first paint on the screen: the tour against a plain
// Qt window and a plain window with a line of text, of the same size. Each also reports its peak
// resident memory. Time after the first paint, tearing down included, is not counted.
namespace {

struct ProbeRun {
    double seconds = 0;
    long peakKib = 0;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Starts a probe and returns how long it took to its first paint, as it reported it.
ProbeRun runProbe(const char* path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    char* arguments[] = {const_cast<char*>(path), nullptr};
    const long long startedAt = monotonicNanoseconds();
    const int spawned = posix_spawn(&child, path, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0)
        throw std::runtime_error(std::string("cannot start ") + path);

    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long paintedAt = 0;
    ProbeRun run;
    if (std::sscanf(output.c_str(), "painted_ns %lld peak_kib %ld", &paintedAt, &run.peakKib) != 2)
        throw std::runtime_error(std::string(path) + " reported no first paint");
    run.seconds = static_cast<double>(paintedAt - startedAt) / 1e9;
    return run;
}

void runProbes(benchmark::State& state, const char* path)
{
    long peak = 0;
    for (auto _ : state) {
        const ProbeRun run = runProbe(path);
        state.SetIterationTime(run.seconds);
        peak = run.peakKib;
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

} // namespace

namespace velmora {

// One process per repetition, so that the medians of many starts are compared.
void registerProcessBenchmarks()
{
    const struct {
        const char* name;
        const char* path;
        int repetitions;
    } probes[] = {
        {"Process/plainWindow", VELMORA_PROBE_PLAIN_PATH, 30},
        {"Process/plainWindowWithText", VELMORA_PROBE_LABEL_PATH, 30},
        {"Process/titlePage", VELMORA_PROBE_TOUR_PATH, 30},
        {"Process/fullTour", VELMORA_PROBE_FULL_TOUR_PATH, 10},
    };
    for (const auto& probe : probes) {
        benchmark::RegisterBenchmark(probe.name, runProbes, probe.path)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(probe.repetitions)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("min", [](const std::vector<double>& values) {
                return *std::ranges::min_element(values);
            });
    }
}

} // namespace velmora
