/*
 * Reference loops for the flood-fill benchmarks, plus the maze they run on. The scan visits a
 * packed array once and picks an AVX2 or a plain loop at run time, while the span fill walks
 * connected runs with an explicit stack. The maze carver also works from a stack, marking cells as
 * seen when it reaches them. All of them write straight into the caller's pixels without checking
 * that the buffer is large enough.
 */
#include "flood_floors.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tw::bench {

namespace {

void scan_plain(uint32_t* px, size_t n, uint32_t border, uint32_t v) {
    for (size_t i = 0; i < n; ++i)
        px[i] = px[i] == border ? border : v;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) void scan_avx2(uint32_t* px, size_t n, uint32_t border,
                                               uint32_t v) {
    const __m256i b = _mm256_set1_epi32(static_cast<int>(border));
    const __m256i f = _mm256_set1_epi32(static_cast<int>(v));
    size_t i = 0;
    // Whole groups of eight pixels; with n = 20 this handles 0 to 15 and leaves four to the plain
    // loop.
    for (; i + 8 <= n; i += 8) {
        auto* p = reinterpret_cast<__m256i*>(px + i);
        const __m256i x = _mm256_loadu_si256(p);
        // A lane equal to the border compares to all ones, and blendv then takes the old pixel x;
        // the other lanes get the fill colour f.
        _mm256_storeu_si256(p, _mm256_blendv_epi8(f, x, _mm256_cmpeq_epi32(x, b)));
    }
    scan_plain(px + i, n - i, border, v);
}
#endif

} // namespace

void floor_flood_scan(uint32_t* px, size_t n, uint32_t border, uint32_t v) {
#if defined(__x86_64__) || defined(__i386__)
    // The processor is asked once, on the first call, and the answer is kept.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return scan_avx2(px, n, border, v);
#endif
    scan_plain(px, n, border, v);
}

void floor_flood_spans(uint32_t* px, int w, int h, int x, int y, uint32_t border, uint32_t v) {
    auto open = [&](uint32_t c) { return c != border && c != v; };
    // Kept between calls so that repeated fills reuse its capacity instead of allocating again.
    static thread_local std::vector<std::pair<int, int>> stack;
    stack.clear();
    stack.emplace_back(x, y);
    while (!stack.empty()) {
        const auto [sx, sy] = stack.back();
        stack.pop_back();
        uint32_t* row = px + static_cast<size_t>(sy) * w;
        // Another run may have filled this seed since it was pushed, so it is tested again here.
        // This also ends the call at once if the start pixel is already v or border.
        if (!open(row[sx])) continue;
        int l = sx, r = sx;
        while (l > 0 && open(row[l - 1]))
            --l;
        while (r + 1 < w && open(row[r + 1]))
            ++r;
        std::fill(row + l, row + r + 1, v);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            const uint32_t* next = px + static_cast<size_t>(ny) * w;
            // Pushes one seed per open run under l..r. With l = 2, r = 9 and open pixels 2..4 and
            // 6..12, the seeds are 2 and 6; the second run reaches 12 when its seed is popped and
            // widened.
            for (int i = l; i <= r;) {
                if (!open(next[i])) {
                    ++i;
                    continue;
                }
                stack.emplace_back(i, ny);
                while (i <= r && open(next[i]))
                    ++i;
            }
        }
    }
}

void draw_maze(uint32_t* px, int w, int h, uint32_t wall, uint32_t open, uint32_t seed) {
    std::fill(px, px + static_cast<size_t>(w) * h, wall);
    // Cells repeat every four pixels, three open and one wall. A 1920 x 1080 page gives 479 x 269
    // cells, and the columns and rows left over at the right and bottom stay wall.
    const int cw = (w - 1) / 4, ch = (h - 1) / 4;
    if (cw <= 0 || ch <= 0) return;
    auto carve = [&](int x0, int y0, int x1, int y1) { // inclusive pixel box
        for (int y = y0; y <= y1; ++y)
            std::fill(px + static_cast<size_t>(y) * w + x0,
                      px + static_cast<size_t>(y) * w + x1 + 1, open);
    };
    std::vector<bool> seen(static_cast<size_t>(cw) * ch);
    std::vector<int> stack{0};
    seen[0] = true;
    carve(1, 1, 3, 3);
    std::mt19937 rng(seed);
    while (!stack.empty()) {
        const int c = stack.back(), cx = c % cw, cy = c / cw;
        int next[4], n = 0;
        if (cx > 0 && !seen[c - 1]) next[n++] = c - 1;
        if (cx + 1 < cw && !seen[c + 1]) next[n++] = c + 1;
        if (cy > 0 && !seen[c - cw]) next[n++] = c - cw;
        if (cy + 1 < ch && !seen[c + cw]) next[n++] = c + cw;
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        // Joins the current cell to a random unseen neighbour. Seen cells are never joined again,
        // so no loops arise, and popping back from dead ends reaches every cell.
        const int d = next[rng() % n], dx = d % cw, dy = d / cw;
        seen[d] = true;
        // The box spans both cells and the wall between them: cells 0 and 1 of a row give x from 1
        // to 7, which opens column 4.
        carve(1 + 4 * std::min(cx, dx), 1 + 4 * std::min(cy, dy), 3 + 4 * std::max(cx, dx),
              3 + 4 * std::max(cy, dy));
        stack.push_back(d);
    }
}

} // namespace tw::bench
