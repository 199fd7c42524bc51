// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Start-up time and peak memory of the real program against a bare Qt window,
// each started as its own process (offscreen unless QT_QPA_PLATFORM chooses
// another platform) and timed from its spawn to its exit; each quits as soon
// as its window's first frame is painted. The two are started in turn, so
// that whatever else the machine does weighs on both alike, and the medians
// and their ratios are reported as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

struct Start {
    double seconds = 0;
    double peakRssKiB = 0;
};

Start startOnce(const char *program)
{
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not start, paint and quit cleanly\n", program);
        std::exit(1);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    return {elapsed.count(), double(usage.ru_maxrss)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartupAgainstBareWindow(benchmark::State &state)
{
    std::vector<double> kitworkTime, bareTime, kitworkRss, bareRss;
    for (auto _ : state) {
        const Start bare = startOnce(BARE_WINDOW_PROBE);
        const Start kitwork = startOnce(KITWORK_PROBE);
        state.SetIterationTime(kitwork.seconds);
        kitworkTime.push_back(kitwork.seconds);
        bareTime.push_back(bare.seconds);
        kitworkRss.push_back(kitwork.peakRssKiB);
        bareRss.push_back(bare.peakRssKiB);
    }
    const double kt = median(kitworkTime), bt = median(bareTime);
    const double km = median(kitworkRss), bm = median(bareRss);
    state.counters["kitwork_ms"] = kt * 1e3;
    state.counters["bare_ms"] = bt * 1e3;
    state.counters["time_ratio"] = kt / bt;
    state.counters["kitwork_KiB"] = km;
    state.counters["bare_KiB"] = bm;
    state.counters["memory_ratio"] = km / bm;
    state.SetLabel(std::getenv("QT_QPA_PLATFORM"));
}

BENCHMARK(BM_StartupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
