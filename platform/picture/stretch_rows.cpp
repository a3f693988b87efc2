#include "picture/stretch_rows.h"

#include "raster/vector_paths.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TW_STRETCH_AVX2 1
#endif

namespace tw::picture {
namespace {

using raster::VectorLevel;

#ifdef TW_STRETCH_AVX2
bool avx2() {
    return raster::vector_level() == VectorLevel::Avx2;
}
#endif

void gather_generic(uint32_t* out, const uint32_t* in, const int* index, int from, int n,
                    uint32_t mask) {
    for (int i = from; i < n; ++i)
        out[i] = in[index[i]] & mask;
}

// acc[k] += wa * a[k] + wb * b[k]: 16 x 16 -> 32-bit products in pairs,
// which vector units have.
void accumulate(int32_t* __restrict acc, const uint8_t* __restrict a, const uint8_t* __restrict b,
                int16_t wa, int16_t wb, size_t m) {
    for (size_t k = 0; k < m; ++k)
        acc[k] += wa * static_cast<int16_t>(a[k]) + wb * static_cast<int16_t>(b[k]);
}

// Bytes [from, to) of the summed row; a local block of 32-bit sums lets the
// compiler vectorise the loop over the row for each pair of source rows.
void sum_rows_generic(uint16_t* out, const RowTaps& taps, size_t from, size_t to) {
    constexpr size_t kBlock = 256;
    int32_t acc[kBlock];
    for (size_t k0 = from; k0 < to; k0 += kBlock) {
        const size_t m = std::min(kBlock, to - k0);
        std::fill(acc, acc + m, 0);
        for (int t = 0; t < taps.count; t += 2)
            accumulate(acc, taps.rows[t] + k0, taps.rows[t + 1] + k0, taps.weights[t],
                       taps.weights[t + 1], m);
        for (size_t k = 0; k < m; ++k)
            out[k0 + k] = static_cast<uint16_t>((acc[k] + 64) >> 7);
    }
}

void sum_columns_generic(uint32_t* out, const uint16_t* summed, const ColumnTaps& taps, int from,
                         int n, uint32_t mask) {
    // Local copies: stores to `out` may alias what `taps` points at.
    const int count = taps.count;
    const int* const start = taps.start;
    const int16_t* const weights = taps.weights;
    for (int i = from; i < n; ++i) {
        const uint16_t* s = summed + static_cast<size_t>(start[i]) * 4;
        const int16_t* w = weights + static_cast<size_t>(i) * count;
        int32_t c0 = 0, c1 = 0, c2 = 0, c3 = 0;
        for (int k = 0; k < count; ++k) {
            const int32_t wk = w[k];
            const uint16_t* p = s + k * 4;
            c0 += wk * p[0];
            c1 += wk * p[1];
            c2 += wk * p[2];
            c3 += wk * p[3];
        }
        auto byte = [](int32_t v) {
            return static_cast<uint32_t>(std::clamp((v + (1 << 20)) >> 21, 0, 255));
        };
        const uint32_t p = byte(c0) | byte(c1) << 8 | byte(c2) << 16 | byte(c3) << 24;
        out[i] = p & mask;
    }
}

#ifdef TW_STRETCH_AVX2

// Eight pixels at a time. Where the eight indices lie within eight pixels of
// each other (any stretch that enlarges), one load and a permutation make
// them; elsewhere a gather does.
__attribute__((target("avx2"))) void
gather_avx2(uint32_t* out, const uint32_t* in, const int* index, int n, int in_len, uint32_t mask) {
    const __m256i m = _mm256_set1_epi32(static_cast<int>(mask));
    const __m256i seven = _mm256_set1_epi32(7);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i idx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(index + i));
        const int base = std::min(index[i], index[i + 7]);
        const __m256i off = _mm256_sub_epi32(idx, _mm256_set1_epi32(base));
        const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(off, seven),
                                                _mm256_cmpgt_epi32(_mm256_setzero_si256(), off));
        __m256i v;
        if (base + 8 <= in_len && _mm256_testz_si256(outside, outside)) {
            const __m256i near = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + base));
            v = _mm256_permutevar8x32_epi32(near, off);
        } else {
            v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(in), idx, 4);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_and_si256(v, m));
    }
    _mm256_zeroupper(); // the tail and the caller may run SSE code
    gather_generic(out, in, index, i, n, mask);
}

inline uint32_t weight_pair(const int16_t* w) {
    uint32_t v;
    std::memcpy(&v, w, sizeof v);
    return v;
}

// Sixteen bytes of the row at a time: two source rows interleaved byte by
// byte meet their two weights in one multiply-add. Pairs > 0 fixes the
// number of row pairs, so that their loop unrolls; 0 takes it from `taps`.
template <int Pairs>
__attribute__((target("avx2"))) void sum_rows_avx2(uint16_t* out, const RowTaps& taps,
                                                   size_t bytes) {
    const int pairs = Pairs > 0 ? Pairs : taps.count / 2;
    // Local copies: stores to `out` may not alias them.
    constexpr int kLocal = Pairs > 0 ? Pairs : 1;
    const uint8_t* local_rows[2 * kLocal];
    uint32_t local_weights[kLocal];
    std::vector<const uint8_t*> many_rows;
    std::vector<uint32_t> many_weights;
    const uint8_t* const* rows = local_rows;
    const uint32_t* weights = local_weights;
    if (Pairs > 0) {
        for (int p = 0; p < pairs; ++p) {
            local_rows[2 * p] = taps.rows[2 * p];
            local_rows[2 * p + 1] = taps.rows[2 * p + 1];
            local_weights[p] = weight_pair(taps.weights + 2 * p);
        }
    } else {
        many_rows.assign(taps.rows, taps.rows + 2 * pairs);
        for (int p = 0; p < pairs; ++p)
            many_weights.push_back(weight_pair(taps.weights + 2 * p));
        rows = many_rows.data();
        weights = many_weights.data();
    }
    const __m256i round = _mm256_set1_epi32(64);
    size_t k = 0;
    for (; k + 16 <= bytes; k += 16) {
        __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
        for (int p = 0; p < pairs; ++p) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[2 * p] + k));
            const __m128i b =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[2 * p + 1] + k));
            const __m256i w = _mm256_set1_epi32(static_cast<int>(weights[p]));
            lo = _mm256_add_epi32(
                lo, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpacklo_epi8(a, b)), w));
            hi = _mm256_add_epi32(
                hi, _mm256_madd_epi16(_mm256_cvtepu8_epi16(_mm_unpackhi_epi8(a, b)), w));
        }
        lo = _mm256_srai_epi32(_mm256_add_epi32(lo, round), 7);
        hi = _mm256_srai_epi32(_mm256_add_epi32(hi, round), 7);
        const __m256i packed =
            _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), packed);
    }
    _mm256_zeroupper(); // the tail and the caller may run SSE code
    sum_rows_generic(out, taps, k, bytes);
}

// Two destination pixels at a time, one per 128-bit lane; each step takes two
// neighbouring columns, their channels interleaved for one multiply-add.
// Count > 0 fixes the number of columns per pixel; 0 takes it from `taps`.
template <int Count>
__attribute__((target("avx2"))) void sum_columns_avx2(uint32_t* out, const uint16_t* summed,
                                                      const ColumnTaps& taps, int n,
                                                      uint32_t mask) {
    const __m256i interleave =
        _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3, 10,
                         11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i round = _mm256_set1_epi32(1 << 20);
    const __m128i m = _mm_set1_epi32(static_cast<int>(mask));
    // Local copies: stores to `out` may alias what `taps` points at.
    const int count = Count > 0 ? Count : taps.count;
    const int* const start = taps.start;
    const int16_t* const weights = taps.weights;
    int i = 0;
    for (; i + 2 <= n; i += 2) {
        const uint16_t* s0 = summed + static_cast<size_t>(start[i]) * 4;
        const uint16_t* s1 = summed + static_cast<size_t>(start[i + 1]) * 4;
        const int16_t* w0 = weights + static_cast<size_t>(i) * count;
        const int16_t* w1 = w0 + count;
        __m256i acc = _mm256_setzero_si256();
        for (int k = 0; k < count; k += 2) {
            const __m256i px = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(s1 + k * 4),
                                                   reinterpret_cast<const __m128i*>(s0 + k * 4));
            const __m256i w =
                _mm256_blend_epi32(_mm256_set1_epi32(static_cast<int>(weight_pair(w0 + k))),
                                   _mm256_set1_epi32(static_cast<int>(weight_pair(w1 + k))), 0xF0);
            acc = _mm256_add_epi32(acc, _mm256_madd_epi16(_mm256_shuffle_epi8(px, interleave), w));
        }
        acc = _mm256_srai_epi32(_mm256_add_epi32(acc, round), 21);
        const __m128i c16 =
            _mm_packs_epi32(_mm256_castsi256_si128(acc), _mm256_extracti128_si256(acc, 1));
        const __m128i c8 = _mm_and_si128(_mm_packus_epi16(c16, c16), m);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), c8);
    }
    _mm256_zeroupper(); // the tail and the caller may run SSE code
    sum_columns_generic(out, summed, taps, i, n, mask);
}

#endif

} // namespace

void gather_row(uint32_t* out, const uint32_t* in, const int* index, int n, int in_len,
                uint32_t mask) {
#ifdef TW_STRETCH_AVX2
    if (avx2()) return gather_avx2(out, in, index, n, in_len, mask);
#endif
    (void)in_len;
    gather_generic(out, in, index, 0, n, mask);
}

void sum_rows(uint16_t* out, const RowTaps& taps, size_t bytes) {
#ifdef TW_STRETCH_AVX2
    if (avx2()) {
        switch (taps.count) {
        case 2:
            return sum_rows_avx2<1>(out, taps, bytes);
        case 4:
            return sum_rows_avx2<2>(out, taps, bytes);
        case 6:
            return sum_rows_avx2<3>(out, taps, bytes);
        default:
            return sum_rows_avx2<0>(out, taps, bytes);
        }
    }
#endif
    sum_rows_generic(out, taps, 0, bytes);
}

void sum_columns(uint32_t* out, const uint16_t* summed, const ColumnTaps& taps, int n,
                 uint32_t mask) {
#ifdef TW_STRETCH_AVX2
    if (avx2()) {
        switch (taps.count) {
        case 2:
            return sum_columns_avx2<2>(out, summed, taps, n, mask);
        case 4:
            return sum_columns_avx2<4>(out, summed, taps, n, mask);
        case 6:
            return sum_columns_avx2<6>(out, summed, taps, n, mask);
        default:
            return sum_columns_avx2<0>(out, summed, taps, n, mask);
        }
    }
#endif
    sum_columns_generic(out, summed, taps, 0, n, mask);
}

} // namespace tw::picture
