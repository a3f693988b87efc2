// Presenting a whole 1920 x 1080 window: MIT-SHM against a plain PutImage
// of the same bytes. Needs a display (scripts/e2e/bench.sh starts Xvfb).
#include "../demo/bench_ratios.h"

#include "backend/x11/connection.h"
#include "backend/x11/screen_image.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int width = 1920, height = 1080;

// Sets up its own connection, window and graphics context, fills one image and then times repeated
// puts of it. Without a display, or when MIT-SHM was asked for and not granted, the benchmark is
// marked as skipped with an error, so the plain path is never timed under the MIT-SHM name.
void present(benchmark::State& state, bool shm) {
    std::unique_ptr<tw::x11::Connection> conn = tw::x11::Connection::open();
    if (!conn) {
        state.SkipWithError("no display");
        return;
    }
    xcb_connection_t* c = conn->xcb();
    xcb_window_t win = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, win, conn->screen()->root, 0, 0, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, win);
    xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, win, 0, nullptr);
    {
        // The inner scope destroys the image while the connection, window and graphics context it
        // was used with still exist.
        tw::x11::ScreenImage image(*conn, width, height, shm);
        if (shm && !image.uses_shm()) {
            state.SkipWithError("the server offers no MIT-SHM");
            return;
        }
        uint32_t* p = image.pixels();
        // The unsigned product wraps modulo 2^32 and the shift clears the top byte, so the pixels
        // are varied 24-bit values: i = 1 gives 0x9E3779.
        for (int i = 0; i < width * height; i++)
            p[i] = static_cast<uint32_t>(i * 2654435761u) >> 8;
        conn->sync();
        for (auto _ : state) {
            // put() returns once the server has taken the pixels.
            image.put(win, gc, 0, 0, width, height);
        }
    }
    // kIsRate divides the iterations by the elapsed time, which UseRealTime makes wall time, so
    // waiting for the server counts.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * int64_t{width} * height * 4);
    xcb_free_gc(c, gc);
    xcb_destroy_window(c, win);
    conn->sync();
}

void BM_PresentShm(benchmark::State& state) {
    present(state, true);
}
void BM_PresentPutImage(benchmark::State& state) {
    present(state, false);
}
BENCHMARK(BM_PresentShm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresentPutImage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // UseRealTime appends "/real_time" to the benchmark names, so the pair must be spelled with
    // it.
    return run_benchmarks_with_ratios(
        argc, argv, {{"BM_PresentShm/real_time", "BM_PresentPutImage/real_time"}});
}
