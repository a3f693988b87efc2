// Lines of 80 characters printed while a window of the DOS display shows
// them (standard output taken through its pipe, drawn by its thread,
// scrolling the screen) against the same lines written to a line-buffered
// file without a window. The goal is that the program never waits for the
// drawing for more than a frame: the longest single printf is shown beside
// the ratio. Standard output goes to /dev/null here; the report to stderr.
#include "run_samples.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "graphics.h"
#include "tarnwick_test.h"

extern "C" void BGI__TextScreenOverGraphics(void);

namespace {

const char* const line =
    "The quick brown fox jumps over the lazy dog, 0123456789 times over and over";

double longest_us = 0;

void dos_printf(benchmark::State& state) {
    static const int window = initwindow(640, 480, "bench", 0, 0, false, false);
    if (window < 0) return state.SkipWithError("no window");
    double longest = 0;
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        printf("%s %d\n", line, i++);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        longest = std::max(longest, took.count());
    }
    longest_us = std::max(longest_us, longest);
    state.counters["longest_us"] = longest;
}

void plain_fprintf(benchmark::State& state) {
    static FILE* out = [] {
        FILE* f = fopen("/dev/null", "w");
        if (f) setvbuf(f, nullptr, _IOLBF, BUFSIZ);
        return f;
    }();
    if (!out) return state.SkipWithError("no /dev/null");
    int i = 0;
    for (auto _ : state)
        fprintf(out, "%s %d\n", line, i++);
}

BENCHMARK(dos_printf);
BENCHMARK(plain_fprintf);

} // namespace

int main(int argc, char** argv) {
    // What the window shows goes on to /dev/null, not into the report.
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull < 0 || dup2(devnull, STDOUT_FILENO) < 0) return 1;
    BGI__SelectDosDisplay();
    BGI__TextScreenOverGraphics();
    twtest_use_headless();
    tw::bench::SampleReporter rec;
    rec.SetOutputStream(&std::cerr);
    rec.SetErrorStream(&std::cerr);
    if (!tw::bench::run_benchmarks(argc, argv, rec)) return 1;
    const tw::bench::Samples *dos = rec.find("dos_printf"), *plain = rec.find("plain_fprintf");
    if (dos && plain)
        fprintf(stderr,
                "\n%-30s %10s %10s %8s %12s\n%-30s %10.1f %10.1f %7.2fx %12.1f (a frame: "
                "16667)\n",
                "benchmark (medians)", "ns/line", "reference", "ratio", "longest us", "dos_printf",
                dos->median_ns(), plain->median_ns(), plain->median_ns() / dos->median_ns(),
                longest_us);
    benchmark::Shutdown();
    return 0;
}
