/*
 * Converts between code page 437 bytes and their UTF-8 forms, and measures single UTF-8
 * characters. glyph and byte_of share two tables: a fixed one for bytes below 0x20 and one for
 * 0x80 to 0xFF that iconv fills on first use. byte_of has no index of its own and searches those
 * tables in turn.
 */
#include "code_page.h"

#include <iconv.h>

#include <array>
#include <mutex>

namespace tw::classic::code_page {

// length must be at least 1, since the first byte is read before any check. ASCII also gives 0,
// because only leads from 0xC2 to 0xF4 set n.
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

namespace {

// The symbols DOS drew for bytes 0x00 to 0x1F.
const char* const low_glyphs[32] = {
    " ",      "\u263A", "\u263B", "\u2665", "\u2666", "\u2663", "\u2660", "\u2022",
    "\u25D8", "\u25CB", "\u25D9", "\u2642", "\u2640", "\u266A", "\u266B", "\u263C",
    "\u25BA", "\u25C4", "\u2195", "\u203C", "\u00B6", "\u00A7", "\u25AC", "\u21A8",
    "\u2191", "\u2193", "\u2192", "\u2190", "\u221F", "\u2194", "\u25B2", "\u25BC"};

const std::array<std::string, 128>& high_glyphs() {
    static std::once_flag once;
    static std::array<std::string, 128> glyphs;
    // call_once makes concurrent first callers wait until the table is full; afterwards it is only
    // read, so no lock is needed.
    std::call_once(once, [] {
        iconv_t cd = iconv_open("UTF-8", "IBM437");
        for (int b = 0x80; b <= 0xFF; ++b) {
            char in = static_cast<char>(b), out[8];
            char *from = &in, *to = out;
            size_t left = 1, room = sizeof out;
            // When the converter is missing or refuses a byte, the entry holds the raw byte, so no
            // entry is left empty.
            if (cd != reinterpret_cast<iconv_t>(-1) && iconv(cd, &from, &left, &to, &room) == 0)
                glyphs[b - 0x80].assign(out, static_cast<size_t>(to - out));
            else
                glyphs[b - 0x80].assign(1, in);
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    });
    return glyphs;
}

} // namespace

std::string glyph(unsigned char c) {
    if (c < 0x20) return low_glyphs[c];
    if (c == 0x7F) return "\u2302";
    return c >= 0x80 ? high_glyphs()[c - 0x80] : std::string(1, static_cast<char>(c));
}

// A single byte is returned unchanged, which covers ASCII and the raw bytes high_glyphs falls back
// to.
unsigned char byte_of(const std::string& utf8) {
    if (utf8.size() == 1) return static_cast<unsigned char>(utf8[0]);
    for (int b = 0x80; b <= 0xFF; ++b)
        if (high_glyphs()[b - 0x80] == utf8) return static_cast<unsigned char>(b);
    for (int b = 1; b < 0x20; ++b)
        if (utf8 == low_glyphs[b]) return static_cast<unsigned char>(b);
    return '?';
}

} // namespace tw::classic::code_page
