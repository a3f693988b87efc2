// Whole getimage/putimage calls (lookup, lock and refresh included) on the
// hidden page of a 640 x 480 headless window, against pixman_blt between two
// 640 x 480 buffers and a plain XOR row loop the compiler vectorises.
#include "bench_ratios.h"

#include "graphics.h"
#include "tarnwick_test.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kW = 640, kH = 480, kSide = 200;

// Built once by window() and shared by the three benchmarks of the graphics calls. The circles,
// with radii from 10 to 199 around (100, 100), must be drawn before getimage so that the captured
// square contains them.
struct Window {
    Window() {
        twtest_use_headless();
        initwindow(kW, kH, "bench", 0, 0, true, false);
        setactivepage(1); // drawn on while page 0 is shown
        setcolor(YELLOW);
        for (int r = 10; r < 200; r += 7)
            circle(100, 100, r);
        // Both corners are inclusive, so 0 to kSide - 1 spans 200 pixels. The buffer needs its
        // full size before getimage writes through the raw pointer.
        buffer.resize(imagesize(0, 0, kSide - 1, kSide - 1));
        getimage(0, 0, kSide - 1, kSide - 1, buffer.data());
    }
    std::vector<uint8_t> buffer;
};

// The static is built on the first call. Callers fetch it ahead of their timing loop, so opening
// the window is not timed.
Window& window() {
    static Window w;
    return w;
}

// Places spread over the page so that every call touches fresh rows.
int place(size_t i) {
    // One value serves as both x and y, hence the bound from the height: 480 - 200 = 280. Places
    // run 0, 37, up to 259, then 296 % 280 = 16; the largest is 279, so the last row touched is
    // 478.
    return static_cast<int>(i * 37 % (kH - kSide));
}

void BM_putimage_copy(benchmark::State& st) {
    Window& w = window();
    size_t i = 0;
    for (auto _ : st) {
        const int at = place(i++);
        putimage(at, at, w.buffer.data(), COPY_PUT);
    }
}

void BM_putimage_xor(benchmark::State& st) {
    Window& w = window();
    size_t i = 0;
    for (auto _ : st) {
        const int at = place(i++);
        putimage(at, at, w.buffer.data(), XOR_PUT);
    }
}

// Overwrites the buffer that the putimage benchmarks draw from. The square has the same size, so
// the buffer still fits, but it then holds the pixels of the last place read.
void BM_getimage(benchmark::State& st) {
    Window& w = window();
    size_t i = 0;
    for (auto _ : st) {
        const int at = place(i++);
        getimage(at, at, at + kSide - 1, at + kSide - 1, w.buffer.data());
        benchmark::ClobberMemory();
    }
}

struct Buffers {
    std::vector<uint32_t> page = std::vector<uint32_t>(size_t{kW} * kH, 0x123456);
    std::vector<uint32_t> sprite = std::vector<uint32_t>(size_t{kSide} * kSide, 0xFFEE00);
};

void BM_pixman_blt_to_page(benchmark::State& st) {
    Buffers b;
    size_t i = 0;
    for (auto _ : st) {
        const int at = place(i++);
        // pixman_blt counts strides in uint32_t units, which at 32 bits per pixel are simply the
        // row widths, 200 and 640.
        pixman_blt(b.sprite.data(), b.page.data(), kSide, kW, 32, 32, 0, 0, at, at, kSide, kSide);
        benchmark::ClobberMemory();
    }
}

void BM_pixman_blt_from_page(benchmark::State& st) {
    Buffers b;
    size_t i = 0;
    for (auto _ : st) {
        const int at = place(i++);
        pixman_blt(b.page.data(), b.sprite.data(), kW, kSide, 32, 32, at, at, 0, 0, kSide, kSide);
        benchmark::ClobberMemory();
    }
}

void BM_plain_xor_loop(benchmark::State& st) {
    Buffers b;
    size_t i = 0;
    for (auto _ : st) {
        const int at = place(i++);
        for (int y = 0; y < kSide; ++y) {
            // Row at + y of the page, then column at: for at = 16 and y = 2 the index is 18 * 640
            // + 16 = 11536.
            uint32_t* d = b.page.data() + size_t(at + y) * kW + at;
            const uint32_t* s = b.sprite.data() + size_t(y) * kSide;
            for (int x = 0; x < kSide; ++x)
                d[x] ^= s[x];
        }
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_putimage_copy);
BENCHMARK(BM_pixman_blt_to_page);
BENCHMARK(BM_putimage_xor);
BENCHMARK(BM_plain_xor_loop);
BENCHMARK(BM_getimage);
BENCHMARK(BM_pixman_blt_from_page);

} // namespace

int main(int argc, char** argv) {
    return run_benchmarks_with_ratios(argc, argv,
                                      {{"BM_putimage_copy", "BM_pixman_blt_to_page"},
                                       {"BM_putimage_xor", "BM_plain_xor_loop"},
                                       {"BM_putimage_xor", "BM_pixman_blt_to_page"},
                                       {"BM_getimage", "BM_pixman_blt_from_page"}});
}
