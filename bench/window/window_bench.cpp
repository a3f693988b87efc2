// Window spine costs, each beside a reference:
//   initwindow + closegraph      vs starting and joining a thread
//   640 x 480 window to its first frame and closed vs a thread writing as
//                                 much page memory (goal <= 3x)
//   painting a 640 x 480 page     vs memcpy of the same bytes (goal <= 1.5x)
//   RefreshWindow of a small rect vs the 200 ns goal
//   swapbuffers of an idle 1920 x 1080 window until the screen shows the
//                                 page vs the 1 ms goal
// Ratios use the median with --benchmark_repetitions=N.
#include "run_samples.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

// A 640 x 480 window from initwindow until its first frame is on the screen,
// then closed, beside a thread that writes as much page memory as the window
// holds (four pages and the screen) and is joined.
void BM_OpenFrameClose640(benchmark::State& state) {
    for (auto _ : state) {
        const int window = initwindow(640, 480);
        twtest_wait_idle(window, 5000);
        closegraph(window);
    }
}
BENCHMARK(BM_OpenFrameClose640)->Unit(benchmark::kMicrosecond);

void BM_ThreadTouchPages640(benchmark::State& state) {
    for (auto _ : state) {
        std::thread t([] {
            std::vector<std::vector<uint32_t>> pages;
            for (int i = 0; i < 5; ++i)
                pages.emplace_back(size_t{640} * 480);
            benchmark::DoNotOptimize(pages.back().data());
        });
        t.join();
    }
}
BENCHMARK(BM_ThreadTouchPages640)->Unit(benchmark::kMicrosecond);

const int page_width = 640, page_height = 480;

// The copy the paint handler makes: the visual page onto the window's screen.
void BM_PaintPage(benchmark::State& state) {
    const int window = initwindow(page_width, page_height);
    twtest_wait_idle(window, 5000);
    WindowData* data = BGI__GetWindowDataPtr();
    HDC screen = GetDC(data->hwnd);
    for (auto _ : state) {
        data->dc_mutex.lock_for(INFINITE);
        BitBlt(screen, 0, 0, page_width, page_height, data->page_dc[data->visual_page], 0, 0,
               SRCCOPY);
        data->dc_mutex.unlock();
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
        data->dc_mutex.lock_for(INFINITE);
        BitBlt(screen, 0, 0, big_width, big_height, data->page_dc[data->visual_page], 0, 0,
               SRCCOPY);
        data->dc_mutex.unlock();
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

// A double-buffered 1920 x 1080 window whose thread is idle, as during the
// demo's delay: from swapbuffers until the window thread has shown the page
// and sleeps again.
void BM_SwapToScreen(benchmark::State& state) {
    const int window = initwindow(big_width, big_height, "", 0, 0, true);
    twtest_wait_idle(window, 5000);
    int y = 0;
    for (auto _ : state) {
        line(0, y, big_width - 1, y);
        y = (y + 1) % big_height;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto start = std::chrono::steady_clock::now();
        swapbuffers();
        twtest_wait_idle(window, 5000);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    closegraph(window);
}
BENCHMARK(BM_SwapToScreen)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

void print_ratio(const tw::bench::SampleReporter& c, const char* what, const char* ours,
                 const char* reference, const char* goal) {
    const tw::bench::Samples *a = c.find(ours), *b = c.find(reference);
    if (a == nullptr || b == nullptr) return;
    std::printf("%-34s %10.1f ns vs %10.1f ns  ratio %6.2f  spread %s  (%s)\n", what,
                a->median_ns(), b->median_ns(), a->median_ns() / b->median_ns(),
                tw::bench::spread_text(a->spread_ns(), a->ns.size()).c_str(), goal);
}

} // namespace

int main(int argc, char** argv) {
    twtest_use_headless();
    tw::bench::SampleReporter collector;
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    std::printf("\nwindow spine (medians), ours vs reference:\n");
    print_ratio(collector, "initwindow+closegraph / thread", "BM_OpenClose", "BM_ThreadStartJoin",
                "no goal");
    print_ratio(collector, "open+frame+close 640 / thread+pages", "BM_OpenFrameClose640",
                "BM_ThreadTouchPages640", "goal <= 3");
    print_ratio(collector, "paint 640x480 / memcpy", "BM_PaintPage", "BM_MemcpyPage",
                "goal <= 1.5");
    print_ratio(collector, "paint 1920x1080 / memcpy", "BM_PaintBigPage", "BM_MemcpyBigPage",
                "no goal");
    print_ratio(collector, "paint round trip / memcpy", "BM_PaintRoundTrip", "BM_MemcpyPage",
                "no goal");
    if (const tw::bench::Samples* refresh = collector.find("BM_RefreshSmallRect"))
        std::printf("%-34s %10.1f ns vs 200 ns goal  ratio %6.2f  (goal <= 1)\n",
                    "RefreshWindow small rect", refresh->median_ns(), refresh->median_ns() / 200.0);
    if (const tw::bench::Samples* swap =
            collector.find("BM_SwapToScreen/iterations:50/manual_time"))
        std::printf("%-34s %10.1f ns vs 1 ms goal  ratio %6.2f  spread %s  (goal <= 1)\n",
                    "swapbuffers to screen, idle 1080p", swap->median_ns(), swap->median_ns() / 1e6,
                    tw::bench::spread_text(swap->spread_ns(), swap->ns.size()).c_str());
    benchmark::Shutdown();
    return 0;
}
