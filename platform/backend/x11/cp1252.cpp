#include "backend/x11/cp1252.h"

namespace tw::x11 {

namespace {

// Code points of bytes 0x80..0x9F; 0 where the byte is unassigned.
constexpr uint16_t high_block[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

int cp1252_from_utf32(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    if (cp < 0xA0) return -1; // C1 controls have no place in the code page
    for (int i = 0; i < 32; i++) {
        if (high_block[i] == cp) return 0x80 + i;
    }
    return -1;
}

} // namespace tw::x11
