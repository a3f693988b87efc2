// The DOS code page 437 of old programs' text, for terminals that speak
// UTF-8: box lines, blocks and accented letters as their Unicode glyphs.
#pragma once

#include <stddef.h>

#include <string>

namespace tw::classic::code_page {

// The length of the UTF-8 character starting text (2 to 4), or 0 when the
// bytes there are no complete UTF-8 character.
size_t utf8_length(const char* text, size_t length);
// The UTF-8 form of byte c (0x80 to 0xFF) of code page 437; the byte
// itself when the system has no converter for it.
std::string glyph(unsigned char c);

} // namespace tw::classic::code_page
