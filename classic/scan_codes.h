// The PC keyboard's scan codes, as BIOS keys and DOS's extended keys
// carry them.
#pragma once

namespace tw::classic {

// The scan code of the key that types character ch (either case of a
// letter), or 0.
unsigned char scan_code(int ch);

} // namespace tw::classic
