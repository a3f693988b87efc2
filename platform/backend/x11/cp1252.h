// Windows-1252 code page: the characters a key may carry.
#pragma once

#include <cstdint>

namespace tw::x11 {

// The Windows-1252 byte of a Unicode code point, or -1 when the code page
// has no such character.
int cp1252_from_utf32(uint32_t cp);

} // namespace tw::x11
