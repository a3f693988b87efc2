// The DOS code page 437 of old programs' text, for terminals that speak
// UTF-8: box lines, blocks and accented letters as their Unicode glyphs.
#pragma once

#include <stddef.h>

#include <string>

namespace tw::classic::code_page {

// The length of the UTF-8 character starting text (2 to 4), or 0 when the
// bytes there are no complete UTF-8 character.
size_t utf8_length(const char* text, size_t length);
// The UTF-8 form of byte c of code page 437 as the DOS screen drew it:
// 0x01 to 0x1F and 0x7F are symbols (faces, card suits, arrows), 0x80 to
// 0xFF lines, blocks and letters (the byte itself when the system has no
// converter for those), 0 a blank.
std::string glyph(unsigned char c);
// The byte of code page 437 that shows as the UTF-8 character `utf8`, or
// '?' when none does.
unsigned char byte_of(const std::string& utf8);

} // namespace tw::classic::code_page
