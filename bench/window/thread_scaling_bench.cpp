// N threads, each drawing in a window of its own (opened by the thread), as
// programs that give each window its thread do: the rate of all together
// against N times the rate of one thread, and every pixel in its own window.
// Beside the wall-clock rate, each thread's own CPU time per pixel against
// one thread's: on a machine shared with other work the wall clock also
// counts the time the threads wait for a core, while contention (a shared
// lock, counter or cache line) shows in the CPU time too. The load averages
// are printed with the table. Linked to the shared library, as programs
// are.
#include "graphics.h"
#include "tarnwick_test.h"
#include "run_samples.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kSide = 256; // each thread covers a 256 x 256 square
constexpr int kRounds = 4; // ... this many times per iteration
constexpr int kPixels = kSide * kSide * kRounds;
std::atomic<long> strays{0};  // pixels found in a window not their own
std::atomic<long> missing{0}; // pixels a thread drew but did not find

// CPU time of the drawing threads per thread count: medians of each
// thread's nanoseconds per pixel.
std::mutex cpu_lock;
std::map<int, std::vector<double>> cpu_ns_per_pixel;

double thread_cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one.empty() ? "unknown" : one + " " + five + " " + fifteen;
}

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
                const double cpu = thread_cpu_ns();
                draw_and_check(color);
                const double used = thread_cpu_ns() - cpu;
                drawn.arrive_and_wait();
                {
                    std::lock_guard hold(cpu_lock);
                    cpu_ns_per_pixel[n].push_back(used / kPixels);
                }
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
    const std::string load_before = load_average();
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    const std::string load_after = load_average();
    const tw::bench::Samples* one = collector.find("own_windows/1/manual_time");
    std::printf(
        "\nthreads each drawing in their own window: putpixel rate against N x one thread\n");
    std::printf("load average (1, 5, 15 minutes) before %s, after %s on %d cores\n",
                load_before.c_str(), load_after.c_str(), cores);
    std::printf("%8s %14s %12s %10s  %-8s %14s %14s\n", "threads", "pixels/s", "vs N x one", "goal",
                "met", "cpu ns/pixel", "one's / this");
    const double one_cpu = tw::bench::median(cpu_ns_per_pixel[1]);
    for (int n : counts) {
        const tw::bench::Samples* s =
            collector.find("own_windows/" + std::to_string(n) + "/manual_time");
        if (s == nullptr || one == nullptr) continue;
        const double scale = s->median_rate() / (n * one->median_rate());
        const double cpu = tw::bench::median(cpu_ns_per_pixel[n]);
        std::printf("%8d %14.4g %11.2fx %9.2fx  %-8s %14.2f %13.2fx\n", n, s->median_rate(), scale,
                    0.75, scale >= 0.75 ? "met" : "NOT met", cpu, one_cpu / cpu);
    }
    std::printf("pixels in another thread's window: %ld, pixels missing: %ld (goal: 0 and 0)\n",
                strays.load(), missing.load());
    benchmark::Shutdown();
    return strays.load() == 0 && missing.load() == 0 ? 0 : 1;
}
