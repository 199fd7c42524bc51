// Start-up time and peak memory of the real program against a bare Qt window,
// each started as its own process (offscreen) until its window is shown and
// closed. Prints the ratio of the medians after the usual tables.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

struct Start {
    double seconds = 0;
    long peakRssKiB = 0;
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
        std::fprintf(stderr, "%s did not start and close cleanly\n", program);
        std::exit(1);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    return {elapsed.count(), usage.ru_maxrss};
}

void startProgram(benchmark::State &state, const char *program)
{
    long peak = 0;
    for (auto _ : state) {
        const Start start = startOnce(program);
        state.SetIterationTime(start.seconds);
        peak = std::max(peak, start.peakRssKiB);
    }
    state.counters["peak_rss_KiB"] = benchmark::Counter(double(peak));
}

void BM_StartKitwork(benchmark::State &state)
{
    startProgram(state, KITWORK_PROBE);
}

void BM_StartBareWindow(benchmark::State &state)
{
    startProgram(state, BARE_WINDOW_PROBE);
}

BENCHMARK(BM_StartBareWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly();
BENCHMARK(BM_StartKitwork)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(25)
    ->ReportAggregatesOnly();

// Keeps the medians of both programs and prints their ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.aggregate_name != "median")
                continue;
            const auto rss = run.counters.find("peak_rss_KiB");
            m_medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                     rss == run.counters.end() ? 0.0 : double(rss->second)};
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto kitwork = m_medians.find("BM_StartKitwork");
        const auto bare = m_medians.find("BM_StartBareWindow");
        if (kitwork == m_medians.end() || bare == m_medians.end())
            return;
        std::printf("\nmedian start-up: kitwork %.1f ms, bare window %.1f ms, ratio %.3f\n",
                    kitwork->second.first, bare->second.first, kitwork->second.first / bare->second.first);
        std::printf("median peak memory: kitwork %.0f KiB, bare window %.0f KiB, ratio %.3f\n",
                    kitwork->second.second, bare->second.second,
                    kitwork->second.second / bare->second.second);
    }

private:
    std::map<std::string, std::pair<double, double>> m_medians;
};

} // namespace

int main(int argc, char **argv)
{
    // The probes are started offscreen unless a platform is chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
