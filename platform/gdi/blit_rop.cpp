// Row combiners for the raster operations.
#include "gdi/blit_rop.h"
#include "raster/vector_paths.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace tw::gdi {
namespace {

// Results are masked with this, as inverting a pixel would otherwise set its top byte.
constexpr uint32_t kRgb = 0x00FFFFFF;

// Evaluates any operation from its truth table. Bit k of the code is the result for pattern bit k
// & 4, source bit k & 2 and destination bit k & 1, and each set bit adds its term. For 0x5A the
// bits 1, 3, 4 and 6 are set: the pattern and destination differ in each, so the result is pattern
// XOR destination.
uint32_t rop_generic(uint8_t code, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t r = 0;
    for (int k = 0; k < 8; ++k) {
        if (!(code & (1u << k))) continue;
        uint32_t term = ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
        r |= term;
    }
    return r & kRgb;
}

template <class F> void each_plain(uint32_t* d, const uint32_t* s, int n, F f) {
    for (int i = 0; i < n; ++i)
        d[i] = f(s[i], d[i]) & kRgb;
}

#if defined(__x86_64__) || defined(__i386__)
// The same loop, vectorised by the compiler for AVX2.
template <class F>
__attribute__((target("avx2"))) void each_avx2(uint32_t* d, const uint32_t* s, int n, F f) {
    for (int i = 0; i < n; ++i)
        d[i] = f(s[i], d[i]) & kRgb;
}
#endif

template <class F> void each(uint32_t* d, const uint32_t* s, int n, F f) {
#if defined(__x86_64__) || defined(__i386__)
    // The AVX2 version may run only after this check, since its instructions fault on a processor
    // without them.
    if (raster::vector_level() == raster::VectorLevel::Avx2) return each_avx2(d, s, n, f);
#endif
    each_plain(d, s, n, f);
}

// Rows that are apart are copied in 128-byte steps: memmove's string copy
// runs far slower on some pairs of page-aligned pixel buffers, and a plain
// loop would be turned back into a memmove call.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) void copy_apart_avx2(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    // Each step moves 32 pixels through four registers. A row of 45 takes one such step, then one
    // of 8 pixels, and memcpy moves the last 5.
    for (; i + 32 <= n; i += 32) {
        __m256i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 8 * k));
        for (int k = 0; k < 4; ++k)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i + 8 * k), v[k]);
    }
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
    if (i < n) std::memcpy(d + i, s + i, static_cast<size_t>(n - i) * 4);
}

// The steps here are 64 bytes, 16 pixels in four registers. A row of 37 takes two of them and
// leaves 5 pixels to memcpy.
__attribute__((target("sse2"))) void copy_apart_sse2(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i v[4];
        for (int k = 0; k < 4; ++k)
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 4 * k));
        for (int k = 0; k < 4; ++k)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4 * k), v[k]);
    }
    if (i < n) std::memcpy(d + i, s + i, static_cast<size_t>(n - i) * 4);
}

#endif

void copy_apart_plain(uint32_t* d, const uint32_t* s, int n) {
    std::memcpy(d, s, static_cast<size_t>(n) * 4);
}

// The two rows must not overlap: all versions use memcpy, at least for the rest of a row. On other
// processors only the plain version is built.
void copy_apart(uint32_t* d, const uint32_t* s, int n) {
    switch (raster::vector_level()) {
#if defined(__x86_64__) || defined(__i386__)
    case raster::VectorLevel::Avx2:
        return copy_apart_avx2(d, s, n);
    case raster::VectorLevel::Sse2:
        return copy_apart_sse2(d, s, n);
#endif
    default:
        return copy_apart_plain(d, s, n);
    }
}

void copy_pixels(uint32_t* d, const uint32_t* s, int n) {
    // Compared as integers, because the order of pointers into different buffers is not defined by
    // the language.
    auto dp = reinterpret_cast<uintptr_t>(d), sp = reinterpret_cast<uintptr_t>(s);
    auto bytes = static_cast<uintptr_t>(n) * 4;
    // Rows that merely touch count as apart: 8 pixels are 32 bytes, so starts exactly 32 bytes
    // apart take the fast copy.
    if (dp + bytes <= sp || sp + bytes <= dp)
        copy_apart(d, s, n);
    else
        std::memmove(d, s, bytes);
}

} // namespace

// Combines n pixels into d. The common codes have loops of their own and the rest go through the
// truth table. s may be null only for codes that read no source, and x0 is the surface column of
// d[0], which sets the pattern's phase.
void rop_row(uint8_t code, uint32_t* d, const uint32_t* s, int n, const PatternRow& pat,
             int64_t x0) {
    switch (code) {
    case 0xCC: // SRCCOPY
        copy_pixels(d, s, n);
        return;
    case 0x66: // SRCINVERT
        each(d, s, n, [](uint32_t sv, uint32_t dv) { return sv ^ dv; });
        return;
    case 0x88: // SRCAND
        each(d, s, n, [](uint32_t sv, uint32_t dv) { return sv & dv; });
        return;
    case 0xEE: // SRCPAINT
        each(d, s, n, [](uint32_t sv, uint32_t dv) { return sv | dv; });
        return;
    case 0x33: // NOTSRCCOPY
        each(d, s, n, [](uint32_t sv, uint32_t) { return ~sv; });
        return;
    case 0x00: // BLACKNESS
        // Black is zero in every byte, so memset can write it. White has a zero top byte and needs
        // a loop over whole pixels.
        std::memset(d, 0, static_cast<size_t>(n) * 4);
        return;
    case 0xFF: // WHITENESS
        for (int i = 0; i < n; ++i)
            d[i] = kRgb;
        return;
    case 0x55: // DSTINVERT
        for (int i = 0; i < n; ++i)
            d[i] = ~d[i] & kRgb;
        return;
    case 0xF0: // PATCOPY
        for (int i = 0; i < n; ++i)
            d[i] = pat.at(x0 + i);
        return;
    default:
        for (int i = 0; i < n; ++i)
            d[i] = rop_generic(code, pat.at(x0 + i), s ? s[i] : 0, d[i]);
        return;
    }
}

} // namespace tw::gdi
