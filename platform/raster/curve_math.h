// Exact integer helpers shared by the curve, polygon and fill rasterizers.
#pragma once

#include "raster/raster.h"
#include "raster/wide_int.h"

#include <cstdint>

namespace tw::raster::curve {

using raster::i128;
using raster::u128;

// Coordinates and pen widths beyond this magnitude are not drawn (coordinates)
// or capped (widths). Far beyond anything int arguments plus an origin can
// produce, small enough that doubled coordinates and their products fit the
// 128-bit arithmetic used below.
constexpr int64_t kCoordLimit = int64_t{1} << 40;

inline bool in_limit(int64_t v) {
    return v >= -kCoordLimit && v <= kCoordLimit;
}
inline bool in_limit(Point64 p) {
    return in_limit(p.x) && in_limit(p.y);
}

inline i128 floor_div(i128 a, i128 b) {
    i128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

inline i128 ceil_div(i128 a, i128 b) {
    return -floor_div(-a, b);
}

// Same, with 64-bit division whenever both operands fit (the common case).
inline int64_t floor_div_fast(i128 a, i128 b) {
    constexpr i128 lim = i128{1} << 62;
    if (a > -lim && a < lim && b > -lim && b < lim) {
        int64_t x = static_cast<int64_t>(a), y = static_cast<int64_t>(b);
        int64_t q = x / y;
        if ((x % y != 0) && ((x < 0) != (y < 0))) --q;
        return q;
    }
    i128 q = floor_div(a, b);
    return q > lim    ? static_cast<int64_t>(lim)
           : q < -lim ? static_cast<int64_t>(-lim)
                      : static_cast<int64_t>(q);
}

inline int64_t ceil_div_fast(i128 a, i128 b) {
    return -floor_div_fast(-a, b);
}

// Saturates to a range that can still be added to and compared safely.
inline int64_t clamp64(i128 v) {
    constexpr int64_t lim = int64_t{1} << 62;
    if (v > lim) return lim;
    if (v < -lim) return -lim;
    return static_cast<int64_t>(v);
}

// 256-bit product of two unsigned 128-bit values, as (hi, lo).
struct U256 {
    u128 hi, lo;
};

inline U256 mul_wide(u128 a, u128 b) {
    const u128 mask = ~uint64_t{0};
    u128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
    u128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    u128 mid = (p00 >> 64) + (p01 & mask) + (p10 & mask);
    U256 r;
    r.lo = (p00 & mask) | (mid << 64);
    r.hi = p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64);
    return r;
}

// a * b <= c * d for unsigned 128-bit factors.
inline bool product_le(u128 a, u128 b, u128 c, u128 d) {
    U256 l = mul_wide(a, b), r = mul_wide(c, d);
    return l.hi < r.hi || (l.hi == r.hi && l.lo <= r.lo);
}

} // namespace tw::raster::curve
