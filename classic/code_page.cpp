#include "code_page.h"

#include <iconv.h>

#include <array>
#include <mutex>

namespace tw::classic::code_page {

size_t utf8_length(const char* text, size_t length) {
    const auto byte = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t n = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    if (n == 0 || n > length) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // Overlong and surrogate forms are no characters either.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return n;
}

std::string glyph(unsigned char c) {
    static std::once_flag once;
    static std::array<std::string, 128> glyphs;
    std::call_once(once, [] {
        iconv_t cd = iconv_open("UTF-8", "IBM437");
        for (int b = 0x80; b <= 0xFF; ++b) {
            char in = static_cast<char>(b), out[8];
            char *from = &in, *to = out;
            size_t left = 1, room = sizeof out;
            if (cd != reinterpret_cast<iconv_t>(-1) && iconv(cd, &from, &left, &to, &room) == 0)
                glyphs[b - 0x80].assign(out, static_cast<size_t>(to - out));
            else
                glyphs[b - 0x80].assign(1, in);
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    });
    return c >= 0x80 ? glyphs[c - 0x80] : std::string(1, static_cast<char>(c));
}

} // namespace tw::classic::code_page
