// Window spine costs, each beside a reference:
//   initwindow + closegraph      vs starting and joining a thread
//   painting a 640 x 480 page     vs memcpy of the same bytes (goal <= 1.5x)
//   RefreshWindow of a small rect vs the 200 ns goal
// Ratios use the median with --benchmark_repetitions=N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tarnwick_test.h"
#include "window/window_data.h"

namespace {

void BM_OpenClose(benchmark::State& state) {
    for (auto _ : state) {
        closegraph(initwindow(64, 48));
    }
}
BENCHMARK(BM_OpenClose)->Unit(benchmark::kMicrosecond);

void BM_ThreadStartJoin(benchmark::State& state) {
    for (auto _ : state) {
        std::thread t([] {});
        t.join();
    }
}
BENCHMARK(BM_ThreadStartJoin)->Unit(benchmark::kMicrosecond);

const int page_width = 640, page_height = 480;

// The copy the paint handler makes: the visual page onto the window's screen.
void BM_PaintPage(benchmark::State& state) {
    const int window = initwindow(page_width, page_height);
    twtest_wait_idle(window, 5000);
    WindowData* data = BGI__GetWindowDataPtr();
    HDC screen = GetDC(data->hwnd);
    for (auto _ : state) {
        WaitForSingleObject(data->dc_mutex, INFINITE);
        BitBlt(screen, 0, 0, page_width, page_height, data->page_dc[data->visual_page], 0, 0,
               SRCCOPY);
        ReleaseMutex(data->dc_mutex);
    }
    ReleaseDC(data->hwnd, screen);
    state.SetBytesProcessed(state.iterations() * page_width * page_height * 4);
    closegraph(window);
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMicrosecond);

// The same on a 1920 x 1080 page, beside memcpy of its bytes: the copy a
// paint of a whole big window makes while it holds the drawing lock.
const int big_width = 1920, big_height = 1080;

void BM_PaintBigPage(benchmark::State& state) {
    const int window = initwindow(big_width, big_height);
    twtest_wait_idle(window, 5000);
    WindowData* data = BGI__GetWindowDataPtr();
    HDC screen = GetDC(data->hwnd);
    for (auto _ : state) {
        WaitForSingleObject(data->dc_mutex, INFINITE);
        BitBlt(screen, 0, 0, big_width, big_height, data->page_dc[data->visual_page], 0, 0,
               SRCCOPY);
        ReleaseMutex(data->dc_mutex);
    }
    ReleaseDC(data->hwnd, screen);
    state.SetBytesProcessed(state.iterations() * big_width * big_height * 4);
    closegraph(window);
}
BENCHMARK(BM_PaintBigPage)->Unit(benchmark::kMicrosecond);

void BM_MemcpyBigPage(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(big_width) * big_height * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_MemcpyBigPage)->Unit(benchmark::kMicrosecond);

// The whole way: mark the window, let its thread paint, wait until idle.
void BM_PaintRoundTrip(benchmark::State& state) {
    const int window = initwindow(page_width, page_height);
    twtest_wait_idle(window, 5000);
    for (auto _ : state) {
        refreshallbgi();
        twtest_wait_idle(window, 5000);
    }
    closegraph(window);
}
BENCHMARK(BM_PaintRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_MemcpyPage(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(page_width) * page_height * 4;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_MemcpyPage)->Unit(benchmark::kMicrosecond);

void BM_RefreshSmallRect(benchmark::State& state) {
    const int window = initwindow(page_width, page_height);
    twtest_wait_idle(window, 5000);
    for (auto _ : state) {
        RECT rect = {10, 10, 20, 20};
        RefreshWindow(&rect);
        benchmark::DoNotOptimize(rect);
    }
    closegraph(window);
}
BENCHMARK(BM_RefreshSmallRect);

// Keeps every result's real time per iteration, in nanoseconds.
class Collector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double ns =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond   ? 1e3
                                             : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                                        : 1.0);
            times[run.benchmark_name()] = ns;
        }
    }
    // The median when the run was repeated, else the single result.
    const double* time_of(const std::string& name) const {
        auto median = times.find(name + "_median");
        if (median != times.end()) return &median->second;
        auto single = times.find(name);
        return single != times.end() ? &single->second : nullptr;
    }
    std::map<std::string, double> times;
};

void print_ratio(const Collector& c, const char* what, const char* ours, const char* reference,
                 const char* goal) {
    const double *a = c.time_of(ours), *b = c.time_of(reference);
    if (a == nullptr || b == nullptr) return;
    std::printf("%-34s %10.1f ns vs %10.1f ns  ratio %6.2f  (%s)\n", what, *a, *b, *a / *b, goal);
}

} // namespace

int main(int argc, char** argv) {
    twtest_use_headless();
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\nwindow spine, ours vs reference:\n");
    print_ratio(collector, "initwindow+closegraph / thread", "BM_OpenClose", "BM_ThreadStartJoin",
                "no goal");
    print_ratio(collector, "paint 640x480 / memcpy", "BM_PaintPage", "BM_MemcpyPage",
                "goal <= 1.5");
    print_ratio(collector, "paint 1920x1080 / memcpy", "BM_PaintBigPage", "BM_MemcpyBigPage",
                "no goal");
    print_ratio(collector, "paint round trip / memcpy", "BM_PaintRoundTrip", "BM_MemcpyPage",
                "no goal");
    if (const double* refresh = collector.time_of("BM_RefreshSmallRect"))
        std::printf("%-34s %10.1f ns vs 200 ns goal  ratio %6.2f  (goal <= 1)\n",
                    "RefreshWindow small rect", *refresh, *refresh / 200.0);
    benchmark::Shutdown();
    return 0;
}
