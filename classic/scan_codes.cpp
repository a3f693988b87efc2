// The PC keyboard's scan codes (set 1) of the keys that type characters.
#include "scan_codes.h"

#include <string.h>

namespace tw::classic {

unsigned char scan_code(int ch) {
    static const char* const rows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`",
                                       "zxcvbnm,./"};
    // Codes run on within a row, so a key's code is its row's start plus its index: 'e' is at 2 in
    // the second row, 0x10 + 2 = 0x12.
    static const unsigned char starts[] = {0x02, 0x10, 0x1E, 0x2C};
    switch (ch) {
    case 27:
        return 0x01;
    case 8:
        return 0x0E;
    case 9:
        return 0x0F;
    case 13:
        return 0x1C;
    case ' ':
        return 0x39;
    }
    if (ch >= 'A' && ch <= 'Z') ch += 'a' - 'A';
    for (int row = 0; row < 4; ++row) {
        const char* at = strchr(rows[row], ch);
        // strchr also finds the terminating zero, which would give 0x02 + 12 = 0x0E for ch 0.
        if (ch != 0 && at != NULL)
            return static_cast<unsigned char>(starts[row] + (at - rows[row]));
    }
    return 0;
}

} // namespace tw::classic
