// Span flood fill: each run found is filled at once and hands its row on in
// the direction it came from; the row it came from is looked at again only
// where the run reaches past its parent. Rows are examined 64 pixels at a time as bit masks of
// closed pixels: the border colour, or already taken into the fill.
#include "raster/raster.h"
#include "raster/vector_paths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tw::raster {

namespace {

// Bit i set where px[i] == border, for n <= 64 pixels.
uint64_t border_bits_plain(const uint32_t* px, int n, uint32_t border) {
    uint64_t m = 0;
    for (int i = 0; i < n; ++i)
        m |= static_cast<uint64_t>(px[i] == border) << i;
    return m;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) uint64_t border_bits_avx2(const uint32_t* px, int n,
                                                          uint32_t border) {
    if (n < 64) return border_bits_plain(px, n, border);
    const __m256i b = _mm256_set1_epi32(static_cast<int>(border));
    uint64_t m = 0;
    for (int i = 0; i < 8; ++i) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px + 8 * i));
        const int eq = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(x, b)));
        m |= static_cast<uint64_t>(static_cast<uint32_t>(eq)) << (8 * i);
    }
    return m;
}

__attribute__((target("sse2"))) uint64_t border_bits_sse2(const uint32_t* px, int n,
                                                          uint32_t border) {
    if (n < 64) return border_bits_plain(px, n, border);
    const __m128i b = _mm_set1_epi32(static_cast<int>(border));
    uint64_t m = 0;
    for (int i = 0; i < 16; ++i) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + 4 * i));
        const int eq = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, b)));
        m |= static_cast<uint64_t>(static_cast<uint32_t>(eq)) << (4 * i);
    }
    return m;
}
#endif

// Asks for the four cache lines of word `i` of the row at `ahead` (none when
// null): the row the fill explores next in the same direction, below a word
// found open here and so likely open there too. Rows explored upwards run against the addresses,
// and the processor's own prefetching does not follow them from row to row.
inline void prefetch_word(const uint32_t* ahead, size_t i) {
    if (!ahead) return;
    const uint32_t* p = ahead + i * 64;
    for (int line = 0; line < 4; ++line)
        __builtin_prefetch(p + 16 * line, 1, 3);
}

// The first of the whole words k0 .. k1 - 1 of a row (px at word k0) that
// holds a border pixel or a taken one; k1 when none does. Long open runs
// are passed over with one test per 64 pixels; with `fill` (a solid copy)
// the open words passed over are filled and taken at once, while their
// pixels are at hand.
size_t first_closed_word_plain(uint32_t* px, uint64_t* taken, size_t k0, size_t k1, uint32_t border,
                               const uint32_t* fill, const uint32_t* ahead) {
    for (size_t k = k0; k < k1; ++k, px += 64) {
        if (taken[k]) return k;
        bool any = false;
        for (int i = 0; i < 64; ++i)
            any |= px[i] == border;
        if (any) return k;
        prefetch_word(ahead, k - k0);
        if (fill) {
            for (int i = 0; i < 64; ++i)
                px[i] = *fill;
            taken[k] = ~uint64_t{0};
        }
    }
    return k1;
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) size_t first_closed_word_avx2(uint32_t* px, uint64_t* taken,
                                                              size_t k0, size_t k1, uint32_t border,
                                                              const uint32_t* fill,
                                                              const uint32_t* ahead) {
    const __m256i b = _mm256_set1_epi32(static_cast<int>(border));
    const __m256i f = _mm256_set1_epi32(fill ? static_cast<int>(*fill) : 0);
    for (size_t k = k0; k < k1; ++k, px += 64) {
        if (taken[k]) return k;
        __m256i v[8];
        __m256i any = _mm256_setzero_si256();
        for (int i = 0; i < 8; ++i) {
            v[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(px + 8 * i));
            any = _mm256_or_si256(any, _mm256_cmpeq_epi32(v[i], b));
        }
        if (!_mm256_testz_si256(any, any)) return k;
        prefetch_word(ahead, k - k0);
        if (fill) {
            for (int i = 0; i < 8; ++i)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(px + 8 * i), f);
            taken[k] = ~uint64_t{0};
        }
    }
    return k1;
}

__attribute__((target("sse2"))) size_t first_closed_word_sse2(uint32_t* px, uint64_t* taken,
                                                              size_t k0, size_t k1, uint32_t border,
                                                              const uint32_t* fill,
                                                              const uint32_t* ahead) {
    const __m128i b = _mm_set1_epi32(static_cast<int>(border));
    const __m128i f = _mm_set1_epi32(fill ? static_cast<int>(*fill) : 0);
    for (size_t k = k0; k < k1; ++k, px += 64) {
        if (taken[k]) return k;
        __m128i any = _mm_setzero_si128();
        for (int i = 0; i < 16; ++i)
            any = _mm_or_si128(
                any,
                _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + 4 * i)), b));
        if (_mm_movemask_epi8(any)) return k;
        prefetch_word(ahead, k - k0);
        if (fill) {
            for (int i = 0; i < 16; ++i)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(px + 4 * i), f);
            taken[k] = ~uint64_t{0};
        }
    }
    return k1;
}
#endif

using BorderBits = uint64_t (*)(const uint32_t*, int, uint32_t);
using FirstClosedWord = size_t (*)(uint32_t*, uint64_t*, size_t, size_t, uint32_t, const uint32_t*,
                                   const uint32_t*);

struct RowScan {
    BorderBits bits;
    FirstClosedWord first_closed;
};

RowScan row_scan() {
    switch (vector_level()) {
#if defined(__x86_64__) || defined(__i386__)
    case VectorLevel::Avx2:
        return RowScan{border_bits_avx2, first_closed_word_avx2};
    case VectorLevel::Sse2:
        return RowScan{border_bits_sse2, first_closed_word_sse2};
#endif
    default:
        return RowScan{border_bits_plain, first_closed_word_plain};
    }
}

// A run [l, r] of row y - dy is filled; row y is to be explored along it.
struct Seg {
    int y, l, r, dy;
};

// Scratch kept per thread: the taken bits (cleared again after each fill,
// only over the rows used) and the stack of runs.
struct Scratch {
    std::vector<uint64_t> taken;
    std::vector<Seg> stack;
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

class Fill {
  public:
    Fill(const Surface& s, const IRect& clip, uint32_t border, const Paint& p, Scratch& sc)
        : s_(s), clip_(clip), base_(s.row(clip.top) + clip.left), stride_(s.stride),
          w_(clip.right - clip.left), h_(clip.bottom - clip.top),
          words_((static_cast<size_t>(w_) + 63) / 64), border_(border), paint_(p),
          scan_(row_scan()), stack_(sc.stack) {
        const size_t need = words_ * static_cast<size_t>(h_);
        if (sc.taken.size() < need) sc.taken.resize(need, 0);
        taken_ = sc.taken.data();
        tail_ = (w_ & 63) ? ~uint64_t{0} << (w_ & 63) : 0;
        if (!p.patterned && p.mix == Mix::Copy) solid_ = &p.one;
        stack_.clear();
    }
    ~Fill() {
        if (low_ <= high_)
            std::memset(taken_ + static_cast<size_t>(low_) * words_, 0,
                        static_cast<size_t>(high_ - low_ + 1) * words_ * sizeof(uint64_t));
    }

    void run(int x, int y) {
        const int l = left_end(y, x), r = right_end(y, x);
        take(y, l, r);
        push(y - 1, l, r - 1, -1);
        push(y + 1, l, r - 1, 1);
        while (!stack_.empty()) {
            const Seg sg = stack_.back();
            stack_.pop_back();
            explore(sg);
        }
    }

  private:
    // Closed pixels of word k of row y: border colour, taken, or past the end.
    // Short runs are looked at pixel by pixel, this far, before whole words.
    static constexpr int kNear = 16;
    bool open(int y, int x) const {
        return base_[y * stride_ + x] != border_ &&
               !((taken_[y * words_ + (x >> 6)] >> (x & 63)) & 1);
    }
    // The border bits of the last word asked for are kept: pixels that
    // change later are taken ones, whose border bits no longer count.
    uint64_t closed(int y, size_t k) {
        if (y != cached_y_ || k != cached_k_) {
            const int x = static_cast<int>(k * 64);
            const uint32_t* px = s_.row(y + clip_.top) + clip_.left + x;
            cached_bits_ = scan_.bits(px, std::min(64, w_ - x), border_);
            cached_y_ = y;
            cached_k_ = k;
        }
        uint64_t m = cached_bits_ | taken_[y * words_ + k];
        if (k + 1 == words_) m |= tail_;
        return m;
    }
    // First closed column after the open pixel x (w_ if none). Whole words
    // that a solid copy filled on the way are [painted_.first, .second).
    int right_end(int y, int x) {
        painted_ = {0, 0};
        for (const int stop = std::min(w_, x + kNear); ++x < stop;)
            if (!open(y, x)) return x;
        if (x >= w_) return w_;
        size_t k = static_cast<size_t>(x) >> 6;
        uint64_t m = closed(y, k) & (~uint64_t{0} << (x & 63));
        while (m == 0) {
            if (++k == words_) return w_;
            const size_t whole = static_cast<size_t>(w_) / 64;
            if (k < whole) {
                k = scan_words(y, k, whole);
                if (k == words_) return w_;
            }
            m = closed(y, k);
        }
        return std::min(w_, static_cast<int>(k * 64) + __builtin_ctzll(m));
    }
    // The whole words of row y from k on, up to the first closed one (kept
    // out of line: most runs end before it is needed).
    __attribute__((noinline)) size_t scan_words(int y, size_t k, size_t whole) {
        const size_t from = k;
        const int next = y + ahead_dy_;
        const uint32_t* ahead = ahead_dy_ != 0 && next >= 0 && next < h_
                                    ? s_.row(next + clip_.top) + clip_.left + k * 64
                                    : nullptr;
        k = scan_.first_closed(s_.row(y + clip_.top) + clip_.left + k * 64, taken_ + y * words_, k,
                               whole, border_, solid_, ahead);
        if (solid_) painted_ = {static_cast<int>(from * 64), static_cast<int>(k * 64)};
        return k;
    }
    // Leftmost column of the open run that holds the open pixel x.
    int left_end(int y, int x) {
        for (const int stop = std::max(-1, x - kNear); --x > stop;)
            if (!open(y, x)) return x + 1;
        if (x < 0) return 0;
        ++x; // open, and so is the rest up to the start
        size_t k = static_cast<size_t>(x) >> 6;
        uint64_t m = closed(y, k) & ((uint64_t{1} << (x & 63)) - 1);
        while (m == 0) {
            if (k == 0) return 0;
            m = closed(y, --k);
        }
        return static_cast<int>(k * 64) + 64 - __builtin_clzll(m);
    }
    // First open column in [x, limit], or limit + 1.
    int next_open(int y, int x, int limit) {
        for (const int stop = std::min(limit + 1, x + kNear); x < stop; ++x)
            if (open(y, x)) return x;
        if (x > limit) return limit + 1;
        size_t k = static_cast<size_t>(x) >> 6;
        uint64_t m = ~closed(y, k) & (~uint64_t{0} << (x & 63));
        while (m == 0) {
            if (static_cast<int>(++k * 64) > limit) return limit + 1;
            m = ~closed(y, k);
        }
        return std::min(limit + 1, static_cast<int>(k * 64) + __builtin_ctzll(m));
    }
    // Paints columns [l, r) of row y, but for those right_end painted, and
    // marks them taken.
    void take(int y, int l, int r) {
        const int y0 = y + clip_.top, x0 = clip_.left;
        if (solid_ && r - l <= kNear) {
            const uint32_t v = *solid_;
            uint32_t* const row = s_.row(y0) + x0;
            for (int x = l, end = r; x < end; ++x)
                row[x] = v;
        } else if (painted_.first < painted_.second) {
            paint_span(s_, y0, l + x0, painted_.first + x0, paint_);
            paint_span(s_, y0, painted_.second + x0, r + x0, paint_);
        } else {
            paint_span(s_, y0, l + x0, r + x0, paint_);
        }
        uint64_t* t = taken_ + y * words_;
        const int w0 = l >> 6, w1 = (r - 1) >> 6;
        const uint64_t first = ~uint64_t{0} << (l & 63);
        const uint64_t last = ~uint64_t{0} >> (63 - ((r - 1) & 63));
        if (w0 == w1) {
            t[w0] |= first & last;
        } else {
            t[w0] |= first;
            for (int k = w0 + 1; k < w1; ++k)
                t[k] = ~uint64_t{0};
            t[w1] |= last;
        }
        low_ = std::min(low_, y);
        high_ = std::max(high_, y);
    }
    void push(int y, int l, int r, int dy) {
        if (y >= 0 && y < h_ && l <= r) stack_.push_back({y, l, r, dy});
    }
    void explore(const Seg& sg) {
        const int y = sg.y;
        ahead_dy_ = sg.dy;
        int x = next_open(y, sg.l, sg.r);
        if (x > sg.r) return;
        int start = x == sg.l ? left_end(y, x) : x;
        for (;;) {
            const int end = right_end(y, x);
            take(y, start, end);
            push(y + sg.dy, start, end - 1, sg.dy);
            // Where the run reaches past its parent, the parent's row is
            // explored back from here.
            push(y - sg.dy, start, sg.l - 1, -sg.dy);
            push(y - sg.dy, sg.r + 1, end - 1, -sg.dy);
            x = next_open(y, end + 1, sg.r);
            if (x > sg.r) return;
            start = x;
        }
    }

    const Surface& s_;
    const IRect clip_;
    const uint32_t* const base_; // the pixel at the clip's top-left corner
    const std::ptrdiff_t stride_;
    const int w_, h_;
    const size_t words_;
    const uint32_t border_;
    const Paint& paint_;
    const RowScan scan_;
    std::vector<Seg>& stack_;
    uint64_t* taken_ = nullptr;
    uint64_t tail_ = 0;
    const uint32_t* solid_ = nullptr; // the colour of a solid copy
    std::pair<int, int> painted_{0, 0};
    int ahead_dy_ = 0; // the direction of the row being explored
    int cached_y_ = -1;
    size_t cached_k_ = 0;
    uint64_t cached_bits_ = 0;
    int low_ = INT32_MAX, high_ = -1;
};

} // namespace

bool flood_fill(const Surface& s, const IRect& clip, int64_t x, int64_t y, uint32_t border,
                const Paint& p) {
    if (clip.empty() || x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
        return false;
    if (s.row(static_cast<int>(y))[x] == border) return false;
    Fill fill(s, clip, border, p, scratch());
    fill.run(static_cast<int>(x) - clip.left, static_cast<int>(y) - clip.top);
    return true;
}

} // namespace tw::raster
