#include "text/utf8_text.h"

#include <cstdint>
#include <cstring>

#include "text/code_page_437.h"

namespace {

// Windows-1252's bytes 0x80 to 0x9F (0 where unassigned); from 0xA0 on it is
// Latin-1.
constexpr char16_t cp1252_specials[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of code point `cp` in the code page, or -1. In 437 the symbols
// the screen showed for control bytes count too (☺ is 1).
int ByteOf(uint32_t cp, bool code_page_437) {
    if (code_page_437) {
        const std::array<char32_t, 256>& table = CodePage437();
        for (int b = 1; b < 256; ++b)
            if ((b < 0x20 || b >= 0x7F) && table[b] == cp) return b;
        return -1;
    }
    for (int i = 0; i < 32; ++i)
        if (cp1252_specials[i] == cp) return 0x80 + i;
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<int>(cp);
    return -1;
}

// The code point of the UTF-8 character at `s` and its length, or 0 for
// bytes that are no complete character (overlong and surrogate forms
// included).
size_t Decode(const unsigned char* s, uint32_t& cp) {
    const unsigned char lead = s[0];
    size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
               : lead >= 0xE0 && lead <= 0xEF ? 3
               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                              : 0;
    if (n == 0) return 0;
    cp = lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0; // also the terminating 0
        cp = cp << 6 | (s[i] & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

} // namespace

bool TextFromUtf8(const char* text, bool code_page_437, std::string& out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const size_t length = std::strlen(text);
    size_t i = 0;
    while (i < length && s[i] < 0x80)
        ++i;
    if (i == length) return false; // ASCII: nothing to change
    out.assign(text, i);
    while (i < length) {
        if (s[i] < 0x80) {
            out += static_cast<char>(s[i++]);
            continue;
        }
        uint32_t cp = 0;
        const size_t n = Decode(s + i, cp);
        const int byte = n ? ByteOf(cp, code_page_437) : -1;
        if (byte < 0) return false;
        out += static_cast<char>(byte);
        i += n;
    }
    return true;
}
