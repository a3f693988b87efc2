// The Windows-1252 code page.
#pragma once

namespace tw::text {

// Unicode code point of byte `b`; the five unassigned bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
char32_t cp1252_to_unicode(unsigned char b);

} // namespace tw::text
