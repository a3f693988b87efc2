// Presenting a 640 x 480 page of the DOS display through its palette (the
// step every paint makes: the palette taken, the page's colour numbers
// turned into the screen's colours) beside a plain table-lookup loop over
// the same pixels; goal within 1.2x. The whole round trip of a paint (mark,
// the window thread paints, idle) is shown beside it, with no goal.
#include "run_samples.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "state/dos_palette.h"
#include "tarnwick_test.h"
#include "window/dos_display.h"
#include "window/window_data.h"

namespace {

const int width = 640, height = 480;

// A DOS window whose page shows bars of all 16 colours and a circle.
int open_page() {
    const int window = initwindow(width, height);
    for (int n = 0; n < 16; ++n) {
        setfillstyle(SOLID_FILL, n);
        bar(n * 40, 0, n * 40 + 39, height - 1);
    }
    setcolor(WHITE);
    circle(320, 240, 200);
    twtest_wait_idle(window, 5000);
    return window;
}

void BM_DosPresentPage(benchmark::State& state) {
    const int window = open_page();
    WindowData* data = BGI__GetWindowDataPtr();
    HDC screen = GetDC(data->hwnd);
    const RECT all = {0, 0, width, height};
    for (auto _ : state) {
        data->dc_mutex.lock_for(INFINITE);
        COLORREF colors[16];
        BGI__DosScreenColors(colors);
        TwCopyDeviceRectThroughTable(screen, &all, data->page_dc[data->visual_page], colors);
        data->dc_mutex.unlock();
    }
    ReleaseDC(data->hwnd, screen);
    state.SetItemsProcessed(state.iterations() * width * height);
    closegraph(window);
}
BENCHMARK(BM_DosPresentPage)->Unit(benchmark::kMicrosecond);

// The same pixels through a table of 16 screen colours, into other memory.
void BM_TableLookupLoop(benchmark::State& state) {
    const int window = open_page();
    WindowData* data = BGI__GetWindowDataPtr();
    std::vector<uint32_t> page(size_t{width} * height), screen(page.size());
    data->dc_mutex.lock_for(INFINITE);
    TwGetPixelRows(data->page_dc[data->visual_page], 0, 0, width, height, page.data(), width * 4);
    data->dc_mutex.unlock();
    closegraph(window);
    uint32_t table[16];
    for (int i = 0; i < 16; ++i)
        table[i] = 0x010101u * static_cast<uint32_t>(i * 17);
    for (auto _ : state) {
        const uint32_t* s = page.data();
        uint32_t* d = screen.data();
        for (size_t i = 0; i < page.size(); ++i)
            d[i] = table[s[i]];
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_TableLookupLoop)->Unit(benchmark::kMicrosecond);

// Mark the whole window, let its thread paint, wait until it is idle.
void BM_DosPaintRoundTrip(benchmark::State& state) {
    const int window = open_page();
    WindowData* data = BGI__GetWindowDataPtr();
    for (auto _ : state) {
        InvalidateRect(data->hwnd, NULL, FALSE);
        twtest_wait_idle(window, 5000);
    }
    closegraph(window);
}
BENCHMARK(BM_DosPaintRoundTrip)->Unit(benchmark::kMicrosecond);

void print_ratio(const tw::bench::SampleReporter& c, const char* what, const char* ours,
                 const char* reference, const char* goal) {
    const tw::bench::Samples *a = c.find(ours), *b = c.find(reference);
    if (a == nullptr || b == nullptr) return;
    std::printf("%-36s %10.1f ns vs %10.1f ns  ratio %6.2f  spread %s  (%s)\n", what,
                a->median_ns(), b->median_ns(), a->median_ns() / b->median_ns(),
                tw::bench::spread_text(a->spread_ns(), a->ns.size()).c_str(), goal);
}

} // namespace

int main(int argc, char** argv) {
    twtest_use_headless();
    set_dos_display(true);
    tw::bench::SampleReporter collector;
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    std::printf("\nDOS display presentation (medians), ours vs reference:\n");
    print_ratio(collector, "present 640x480 / table lookup loop", "BM_DosPresentPage",
                "BM_TableLookupLoop", "goal <= 1.2");
    print_ratio(collector, "paint round trip / table lookup loop", "BM_DosPaintRoundTrip",
                "BM_TableLookupLoop", "no goal");
    benchmark::Shutdown();
    return 0;
}
