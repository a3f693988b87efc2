// The first frame of a new window under wine: a graphics.h program
// (initwindow, a bar, its window thread idle with the paint presented)
// against a plain Win32 program drawing the same with SetDIBitsToDevice.
// Each iteration is one run of the Windows program, which times itself from
// its first line to the frame (wine's own start is left out). TW_BENCH_WINE
// names the MinGW build; needs a display (scripts/e2e/bench.sh).
#include "run_samples.h"
#include "wine_run.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_FirstFrame(benchmark::State& state, const char* exe) {
    for (auto _ : state) {
        double s = 0;
        if (!tw::bench::run_timed(tw::bench::under_wine(exe, {}), s))
            return state.SkipWithError("the Windows program failed");
        state.SetIterationTime(s);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (tw::bench::wine_build().empty()) {
        std::fprintf(stderr, "wine_first_frame_bench needs TW_BENCH_WINE (a MinGW build) and a "
                             "display (scripts/e2e/bench.sh)\n");
        return 1;
    }
    benchmark::RegisterBenchmark("wine_first_frame/bgi", BM_FirstFrame,
                                 "bench/wine/programs/wine-first-frame-bgi.exe")
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("wine_first_frame/plain_win32", BM_FirstFrame,
                                 "bench/wine/programs/wine-first-frame-plain.exe")
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    tw::bench::SampleReporter collector;
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    const tw::bench::Samples* a = collector.find("wine_first_frame/bgi/iterations:3/manual_time");
    const tw::bench::Samples* b =
        collector.find("wine_first_frame/plain_win32/iterations:3/manual_time");
    if (a && b)
        std::printf("\nfirst frame of a 640 x 480 window under wine (medians): %.2f ms vs %.2f ms "
                    "(plain Win32), ratio %.2f\n",
                    a->median_ns() / 1e6, b->median_ns() / 1e6, a->median_ns() / b->median_ns());
    benchmark::Shutdown();
    return 0;
}
