// N threads, each drawing in a window of its own (opened by the thread), as
// programs that give each window its thread do: the rate of all together
// against N times the rate of one thread, and every pixel in its own window.
// Linked to the shared library, as programs are.
#include "graphics.h"
#include "tarnwick_test.h"
#include "run_samples.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kSide = 256; // each thread covers a 256 x 256 square
constexpr int kRounds = 4; // ... this many times per iteration
constexpr int kPixels = kSide * kSide * kRounds;
std::atomic<long> strays{0};  // pixels found in a window not their own
std::atomic<long> missing{0}; // pixels a thread drew but did not find

// One thread's share: its colour over the square, then the square read back.
void draw_and_check(int color) {
    for (int round = 0; round < kRounds; ++round)
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                putpixel(x, y, color);
}

void check_square(int color) {
    long foreign = 0, absent = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int c = getpixel(x, y);
            if (c != color) (c == BLACK ? absent : foreign) += 1;
        }
    strays += foreign;
    missing += absent;
}

void BM_OwnWindows(benchmark::State& state) {
    const int n = int(state.range(0));
    for (auto _ : state) {
        std::barrier start(n + 1), drawn(n + 1), checked(n + 1);
        std::vector<std::thread> threads;
        for (int t = 0; t < n; ++t)
            threads.emplace_back([&, t] {
                const int window = initwindow(kSide, kSide, "");
                const int color = 1 + t % 15;
                start.arrive_and_wait();
                draw_and_check(color);
                drawn.arrive_and_wait();
                check_square(color);
                checked.arrive_and_wait();
                closegraph(window);
            });
        start.arrive_and_wait();
        const auto begin = std::chrono::steady_clock::now();
        drawn.arrive_and_wait();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        checked.arrive_and_wait();
        for (std::thread& thread : threads)
            thread.join();
    }
    state.SetItemsProcessed(state.iterations() * n * int64_t{kPixels});
}

} // namespace

int main(int argc, char** argv) {
    twtest_use_headless();
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<int> counts;
    for (int n = 1; n < cores; n *= 2)
        counts.push_back(n);
    counts.push_back(cores);
    for (int n : counts)
        benchmark::RegisterBenchmark("own_windows", BM_OwnWindows)
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    tw::bench::SampleReporter collector;
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    const tw::bench::Samples* one = collector.find("own_windows/1/manual_time");
    std::printf(
        "\nthreads each drawing in their own window: putpixel rate against N x one thread\n");
    std::printf("%8s %14s %12s %10s  %s\n", "threads", "pixels/s", "vs N x one", "goal", "met");
    for (int n : counts) {
        const tw::bench::Samples* s =
            collector.find("own_windows/" + std::to_string(n) + "/manual_time");
        if (s == nullptr || one == nullptr) continue;
        const double scale = s->median_rate() / (n * one->median_rate());
        std::printf("%8d %14.4g %11.2fx %9.2fx  %s\n", n, s->median_rate(), scale, 0.75,
                    scale >= 0.75 ? "met" : "NOT met");
    }
    std::printf("pixels in another thread's window: %ld, pixels missing: %ld (goal: 0 and 0)\n",
                strays.load(), missing.load());
    benchmark::Shutdown();
    return strays.load() == 0 && missing.load() == 0 ? 0 : 1;
}
