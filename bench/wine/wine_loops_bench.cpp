// The demo's frame and a putpixel loop in a window of the display: the
// Windows build under wine against the same code built for Linux, in one
// run (bgi-loops, programs/bgi_loops.cpp). Each iteration is one run of the
// program, which times its own loop. TW_BENCH_WINE names the MinGW build;
// needs a display (scripts/e2e/bench.sh).
#include "run_samples.h"
#include "wine_run.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

struct Loop {
    const char* name;
    const char* count;
    double per; // operations per run
};
constexpr Loop kLoops[] = {{"putpixel", "2000000", 2e6}, {"demo_frame", "200", 200}};

void BM_Loop(benchmark::State& state, bool wine, const Loop* loop) {
    const std::string mode = loop == &kLoops[0] ? "putpixel" : "demo";
    const std::vector<std::string> argv =
        wine ? tw::bench::under_wine("bench/wine/programs/wine-bgi-loops.exe", {mode, loop->count})
             : std::vector<std::string>{TW_BENCH_LOOPS, mode, loop->count};
    for (auto _ : state) {
        double s = 0;
        if (!tw::bench::run_timed(argv, s)) return state.SkipWithError("the program failed");
        // Per operation.
        state.SetIterationTime(s / loop->per);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (tw::bench::wine_build().empty()) {
        std::fprintf(stderr, "wine_loops_bench needs TW_BENCH_WINE (a MinGW build) and a "
                             "display (scripts/e2e/bench.sh)\n");
        return 1;
    }
    for (const Loop& l : kLoops)
        for (bool wine : {true, false})
            benchmark::RegisterBenchmark(
                (std::string(l.name) + (wine ? "/wine" : "/linux")).c_str(), BM_Loop, wine, &l)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMicrosecond);
    tw::bench::SampleReporter collector;
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    std::printf("\nunder wine against Linux, the same code on the same display (medians):\n");
    for (const Loop& l : kLoops) {
        const std::string base = l.name;
        const tw::bench::Samples* a = collector.find(base + "/wine/iterations:1/manual_time");
        const tw::bench::Samples* b = collector.find(base + "/linux/iterations:1/manual_time");
        if (a && b)
            std::printf("%-12s %10.4f us vs %10.4f us  ratio %5.2f\n", l.name, a->median_ns() / 1e3,
                        b->median_ns() / 1e3, a->median_ns() / b->median_ns());
    }
    benchmark::Shutdown();
    return 0;
}
