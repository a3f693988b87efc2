// The first frame of a new window under wine: a graphics.h program
// (initwindow, a bar, its window thread idle with the paint presented)
// against a plain Win32 program drawing the same with SetDIBitsToDevice.
// Each iteration is one run of the Windows program, which times itself from
// its first line to the frame (wine's own start is left out). TW_BENCH_WINE
// names the MinGW build; needs a display (scripts/e2e/bench.sh).
#include "run_samples.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the program under wine and reads the seconds it printed.
bool run_once(const std::string& build, const char* exe, double& seconds) {
    const std::string cmd = quoted(std::string(TW_BENCH_SOURCE_DIR) + "/scripts/wine-run.sh") +
                            " " + quoted(build + "/wine") + " " +
                            quoted(build + "/bench/wine/programs/" + exe);
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    const bool read = std::fscanf(p, "%lf", &seconds) == 1;
    return pclose(p) == 0 && read && seconds > 0;
}

void BM_FirstFrame(benchmark::State& state, std::string build, const char* exe) {
    for (auto _ : state) {
        double s = 0;
        if (!run_once(build, exe, s)) return state.SkipWithError("the Windows program failed");
        state.SetIterationTime(s);
    }
}

} // namespace

int main(int argc, char** argv) {
    const char* build = std::getenv("TW_BENCH_WINE");
    const char* display = std::getenv("DISPLAY");
    if (!build || !display) {
        std::fprintf(stderr, "wine_first_frame_bench needs TW_BENCH_WINE (a MinGW build) and a "
                             "display (scripts/e2e/bench.sh)\n");
        return 1;
    }
    setenv("TW_WINE_DISPLAY", display, 1);
    for (const char* exe : {"wine-first-frame-bgi.exe", "wine-first-frame-plain.exe"}) {
        const std::string name =
            std::string("wine_first_frame/") + (exe[17] == 'b' ? "bgi" : "plain_win32");
        benchmark::RegisterBenchmark(name.c_str(), BM_FirstFrame, std::string(build), exe)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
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
