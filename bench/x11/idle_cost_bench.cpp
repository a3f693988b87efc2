// CPU time the window threads use when there is nothing to do, over ten
// seconds each: an idle window, and the demo's window thread between the
// frames of the animation (20 ms apart). Runs on the display when there is
// one (scripts/e2e/bench.sh starts Xvfb), else on the headless screen.
//
// Reported: cpu_ms, the CPU time of the process's other threads (the
// window thread) during the ten seconds, and cpu_share, that time over
// the wall time. The reference for both is zero.
#include "demo_scene.h"

#include <benchmark/benchmark.h>
#include <graphics.h>
#include <tarnwick_test.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr auto span = std::chrono::seconds(10);

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
}

double process_cpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double this_thread_cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

void report(benchmark::State& state, double other_cpu, double wall, long frames) {
    state.counters["cpu_ms"] = other_cpu * 1e3;
    state.counters["cpu_share"] = other_cpu / wall;
    if (frames > 0) {
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["cpu_us_per_frame"] = other_cpu * 1e6 / static_cast<double>(frames);
    }
}

void BM_IdleWindow(benchmark::State& state) {
    int window = initwindow(320, 240, "idle");
    twtest_wait_idle(window, 5000);
    for (auto _ : state) {
        double p0 = process_cpu(), t0 = this_thread_cpu();
        auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(span);
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        report(state, std::max(0.0, (process_cpu() - p0) - (this_thread_cpu() - t0)), wall, 0);
    }
    closegraph(window);
}
BENCHMARK(BM_IdleWindow)->Iterations(1)->Unit(benchmark::kSecond);

// The demo's loop without its key test: the drawing runs on this thread,
// the paints on the window thread.
void BM_DemoWindowThread(benchmark::State& state) {
    int window = initwindow(500, 500, "demo-cpu");
    twtest_wait_idle(window, 5000);
    tw::bench::DemoScene scene;
    for (auto _ : state) {
        double p0 = process_cpu(), t0 = this_thread_cpu();
        auto start = std::chrono::steady_clock::now();
        long frames = 0;
        int page = 0;
        while (std::chrono::steady_clock::now() - start < span) {
            scene.draw(page);
            delay(20);
            page = 1 - page;
            swapbuffers();
            scene.step();
            frames++;
        }
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        report(state, (process_cpu() - p0) - (this_thread_cpu() - t0), wall, frames);
    }
    closegraph(window);
}
BENCHMARK(BM_DemoWindowThread)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
