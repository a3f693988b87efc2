// Row fills: solid copy and XOR at memory speed, and the 8 x 8 patterns.
#include "raster/raster.h"
#include "raster/span_block.h"
#include "raster/vector_paths.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define TW_X86 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace tw::raster {
namespace {

void fill_solid_plain(uint32_t* d, size_t n, uint32_t v) {
    std::fill_n(d, n, v);
}

void xor_solid_plain(uint32_t* d, size_t n, uint32_t v) {
    for (size_t i = 0; i < n; ++i)
        d[i] ^= v;
}

#ifdef TW_X86

// Both fills store the first and last vector unaligned and the body aligned;
// the stores may overlap, which is harmless for a plain fill.
__attribute__((target("sse2"))) void fill_solid_sse2(uint32_t* d, size_t n, uint32_t v) {
    if (n < 4) {
        while (n--)
            *d++ = v;
        return;
    }
    const __m128i q = _mm_set1_epi32(static_cast<int>(v));
    uint32_t* const end = d + n;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), q);
    auto* a = reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(d) + 16) & ~uintptr_t{15});
    for (; a + 16 <= end; a += 16) {
        _mm_store_si128(reinterpret_cast<__m128i*>(a), q);
        _mm_store_si128(reinterpret_cast<__m128i*>(a + 4), q);
        _mm_store_si128(reinterpret_cast<__m128i*>(a + 8), q);
        _mm_store_si128(reinterpret_cast<__m128i*>(a + 12), q);
    }
    for (; a + 4 <= end; a += 4)
        _mm_store_si128(reinterpret_cast<__m128i*>(a), q);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), q);
}

__attribute__((target("avx2"))) void fill_solid_avx2(uint32_t* d, size_t n, uint32_t v) {
    if (n < 8) {
        fill_solid_sse2(d, n, v);
        return;
    }
    const __m256i q = _mm256_set1_epi32(static_cast<int>(v));
    uint32_t* const end = d + n;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), q);
    auto* a = reinterpret_cast<uint32_t*>((reinterpret_cast<uintptr_t>(d) + 32) & ~uintptr_t{31});
    for (; a + 32 <= end; a += 32) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(a), q);
        _mm256_store_si256(reinterpret_cast<__m256i*>(a + 8), q);
        _mm256_store_si256(reinterpret_cast<__m256i*>(a + 16), q);
        _mm256_store_si256(reinterpret_cast<__m256i*>(a + 24), q);
    }
    for (; a + 8 <= end; a += 8)
        _mm256_store_si256(reinterpret_cast<__m256i*>(a), q);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), q);
}

// Long spans: `rep stosd` writes whole cache lines without reading them
// first, which vector stores cannot avoid; short spans stay with the vector
// stores, whose start-up is cheaper.
constexpr size_t kStringStoreMin = 2048;

void fill_solid_string(uint32_t* d, size_t n, uint32_t v) {
    asm volatile("rep stosl" : "+D"(d), "+c"(n) : "a"(v) : "memory");
}

__attribute__((target("avx2"))) void fill_solid_avx2_long(uint32_t* d, size_t n, uint32_t v) {
    if (n >= kStringStoreMin)
        fill_solid_string(d, n, v);
    else
        fill_solid_avx2(d, n, v);
}

__attribute__((target("sse2"))) void fill_solid_sse2_long(uint32_t* d, size_t n, uint32_t v) {
    if (n >= kStringStoreMin)
        fill_solid_string(d, n, v);
    else
        fill_solid_sse2(d, n, v);
}

__attribute__((target("sse2"))) void xor_solid_sse2(uint32_t* d, size_t n, uint32_t v) {
    const __m128i q = _mm_set1_epi32(static_cast<int>(v));
    for (; n >= 4; n -= 4, d += 4) {
        __m128i* p = reinterpret_cast<__m128i*>(d);
        _mm_storeu_si128(p, _mm_xor_si128(_mm_loadu_si128(p), q));
    }
    while (n--)
        *d++ ^= v;
}

// Fast string stores (ERMS) make `rep stosd` the long-span fill.
bool has_erms() {
    static const bool erms = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & (1u << 9));
    }();
    return erms;
}
#endif

using FillFn = void (*)(uint32_t*, size_t, uint32_t);

// Chosen at each call (cheap), so fills made during static initialisation
// work too and the generic loops can be forced at any time.
FillFn solid_filler() {
#ifdef TW_X86
    switch (vector_level()) {
    case VectorLevel::Avx2:
        return has_erms() ? fill_solid_avx2_long : fill_solid_avx2;
    case VectorLevel::Sse2:
        return has_erms() ? fill_solid_sse2_long : fill_solid_sse2;
    case VectorLevel::Generic:
        break;
    }
#endif
    return fill_solid_plain;
}

FillFn xor_filler() {
#ifdef TW_X86
    if (vector_level() != VectorLevel::Generic) return xor_solid_sse2;
#endif
    return xor_solid_plain;
}

// pat holds the row's eight values for columns 8k .. 8k + 7.
void fill_pattern(uint32_t* row, int x0, int x1, const uint32_t (&pat)[8], bool xor_mix) {
    int x = x0;
    if (xor_mix) {
        for (; x < x1 && (x & 7); ++x)
            row[x] ^= pat[x & 7];
        for (; x + 8 <= x1; x += 8)
            for (int i = 0; i < 8; ++i)
                row[x + i] ^= pat[i];
        for (; x < x1; ++x)
            row[x] ^= pat[x & 7];
    } else {
        for (; x < x1 && (x & 7); ++x)
            row[x] = pat[x & 7];
        for (; x + 8 <= x1; x += 8)
            std::memcpy(row + x, pat, sizeof pat);
        for (; x < x1; ++x)
            row[x] = pat[x & 7];
    }
}

} // namespace

void paint_span(const Surface& s, int y, int x0, int x1, const Paint& p) {
    if (x0 >= x1) return;
    uint32_t* row = s.row(y);
    if (!p.patterned) {
        const size_t n = static_cast<size_t>(x1 - x0);
        // Dots and short runs need no loop of their own.
        if (n < 4) {
            for (uint32_t* d = row + x0; d < row + x1; ++d)
                *d = p.mix == Mix::Xor ? *d ^ p.one : p.one;
            return;
        }
        (p.mix == Mix::Xor ? xor_filler() : solid_filler())(row + x0, n, p.one);
        return;
    }
    uint32_t pat[8];
    const uint8_t bits = p.rows[y & 7];
    for (int i = 0; i < 8; ++i)
        pat[i] = (bits >> (7 - i)) & 1 ? p.one : p.zero;
    fill_pattern(row, x0, x1, pat, p.mix == Mix::Xor);
}

void paint_block(const Surface& s, int top, int bottom, int x0, int x1, const Paint& p) {
    if (x0 >= x1 || top >= bottom) return;
    if (p.patterned) {
        for (int y = top; y < bottom; ++y)
            paint_span(s, y, x0, x1, p);
        return;
    }
    const size_t n = static_cast<size_t>(x1 - x0);
    if (n == 1) {
        // a column (outlines' sides): one store a row, no call
        uint32_t* d = s.row(top) + x0;
        const std::ptrdiff_t stride = s.stride;
        const uint32_t v = p.one;
        if (p.mix == Mix::Xor)
            for (int y = top; y < bottom; ++y, d += stride)
                *d ^= v;
        else
            for (int y = top; y < bottom; ++y, d += stride)
                *d = v;
        return;
    }
    const FillFn fill = p.mix == Mix::Xor ? xor_filler() : solid_filler();
    for (int y = top; y < bottom; ++y)
        fill(s.row(y) + x0, n, p.one);
}

} // namespace tw::raster
