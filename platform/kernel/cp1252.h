// The Windows-1252 code page, the platform's one character set.
#pragma once

#include <cstdint>

namespace tw::kernel {

// Unicode code point of byte `b`; the five unassigned bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
char32_t cp1252_to_unicode(unsigned char b);
// The byte of a code point (the reverse of cp1252_to_unicode), or -1 when
// the code page has no such character.
int cp1252_from_unicode(uint32_t cp);

} // namespace tw::kernel
