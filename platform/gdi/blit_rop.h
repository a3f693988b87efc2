// Raster operations of block transfers: the third byte of a ROP code is the
// truth table of the result over pattern (0xF0), source (0xCC) and
// destination (0xAA).
#pragma once

#include "gdi/dc.h"

#include <cstdint>

namespace tw::gdi {

inline uint8_t rop_code(DWORD rop) {
    return static_cast<uint8_t>(rop >> 16);
}
inline bool rop_uses_source(uint8_t code) {
    return ((code ^ (code >> 2)) & 0x33) != 0;
}
inline bool rop_uses_pattern(uint8_t code) {
    return ((code ^ (code >> 4)) & 0x0F) != 0;
}

// The pattern along one device row.
struct PatternRow {
    uint32_t one = 0, zero = 0;
    bool patterned = false;
    uint8_t bits = 0;
    uint32_t at(int64_t x) const {
        if (!patterned) return one;
        return (bits & (0x80 >> (x & 7))) ? one : zero;
    }
};

// d[i] = rop(pattern at x0 + i, s[i], d[i]) for i < n. `s` may be null when
// the operation does not use the source.
void rop_row(uint8_t code, uint32_t* d, const uint32_t* s, int n, const PatternRow& pat,
             int64_t x0);

} // namespace tw::gdi
