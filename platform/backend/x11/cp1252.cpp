#include "backend/x11/cp1252.h"

#include "kernel/cp1252.h"

namespace tw::x11 {

int cp1252_from_utf32(uint32_t cp) {
    if (cp >= 0x80 && cp < 0xA0) return -1; // C1 controls are no key's character
    return kernel::cp1252_from_unicode(cp);
}

} // namespace tw::x11
