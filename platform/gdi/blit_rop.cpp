// Row combiners for the raster operations.
#include "gdi/blit_rop.h"

#include <cstring>

namespace tw::gdi {
namespace {

constexpr uint32_t kRgb = 0x00FFFFFF;

uint32_t rop_generic(uint8_t code, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t r = 0;
    for (int k = 0; k < 8; ++k) {
        if (!(code & (1u << k))) continue;
        uint32_t term = ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
        r |= term;
    }
    return r & kRgb;
}

template <class F> void each(uint32_t* d, const uint32_t* s, int n, F f) {
    for (int i = 0; i < n; ++i)
        d[i] = f(s[i], d[i]) & kRgb;
}

// A plain loop where the rows are apart: memmove's string copy runs far
// slower on some pairs of page-aligned pixel buffers.
void copy_pixels(uint32_t* d, const uint32_t* s, int n) {
    auto dp = reinterpret_cast<uintptr_t>(d), sp = reinterpret_cast<uintptr_t>(s);
    auto bytes = static_cast<uintptr_t>(n) * 4;
    if (dp + bytes <= sp || sp + bytes <= dp) {
        for (int i = 0; i < n; ++i)
            d[i] = s[i];
    } else {
        std::memmove(d, s, bytes);
    }
}

} // namespace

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
