// The same work built for the desktop and for the browser (run under node),
// for bench/web/run.sh's ratio of the two: one frame of the animation demo
// until the window thread has painted it, and a loop of putpixel calls, on
// the headless screen.
#include "demo_scene.h"

#include <benchmark/benchmark.h>
#include <graphics.h>
#include <tarnwick_test.h>

namespace {

void BM_DemoFrame(benchmark::State& state) {
    twtest_use_headless();
    const int window = initwindow(int(state.range(0)), int(state.range(1)));
    tw::bench::DemoScene scene;
    int page = 0;
    for (auto _ : state) {
        scene.draw(page);
        page = 1 - page;
        swapbuffers();
        twtest_wait_idle(window, 5000);
        scene.step();
    }
    closegraph(window);
}
BENCHMARK(BM_DemoFrame)
    ->ArgNames({"w", "h"})
    ->Args({500, 500})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// 256 x 256 pixels a round, on the visual page of a 640 x 480 window.
void BM_PutpixelLoop(benchmark::State& state) {
    twtest_use_headless();
    const int window = initwindow(640, 480);
    int colour = 0;
    for (auto _ : state) {
        for (int y = 0; y < 256; y++)
            for (int x = 0; x < 256; x++)
                putpixel(x, y, (x ^ y ^ colour) & 15);
        ++colour;
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
    closegraph(window);
}
BENCHMARK(BM_PutpixelLoop)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
