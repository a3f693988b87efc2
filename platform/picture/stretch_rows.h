// The row loops of stretching, in a generic C form and an AVX2 form chosen
// by raster::vector_level(); both give the same pixels.
//
// Averaging is fixed point: the weights of one destination pixel along an
// axis sum to kWeightOne. A vertical pass sums source rows into a row of
// 16-bit channels (value x 128), then a horizontal pass sums its columns.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw::picture {

constexpr int32_t kWeightOne = 1 << 14;

// out[i] = in[index[i]] & mask for i < n; `in` holds in_len pixels.
void gather_row(uint32_t* out, const uint32_t* in, const int* index, int n, int in_len,
                uint32_t mask);

// The source rows of one destination row and their weights; `count` is even
// (a row of weight 0 pads an odd count).
struct RowTaps {
    const uint8_t* const* rows;
    const int16_t* weights;
    int count;
};

// out[k] = (sum of weights[t] * rows[t][k] + 64) >> 7 for k < bytes: the
// channels of bytes / 4 pixels, each at most 255 x 128.
void sum_rows(uint16_t* out, const RowTaps& taps, size_t bytes);

// Columns of a horizontal pass: destination pixel i sums the `count` pixels
// of the summed row from start[i], with weights weights[i * count + k]
// (`count` even). The summed row must hold `count` pixels past the last
// start.
struct ColumnTaps {
    const int* start;
    const int16_t* weights;
    int count;
};

// out[i] = averaged pixel i & mask, for i < n.
void sum_columns(uint32_t* out, const uint16_t* summed, const ColumnTaps& taps, int n,
                 uint32_t mask);

} // namespace tw::picture
