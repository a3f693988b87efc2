// Interrupt 0x21, the DOS functions programs called through int86 or
// intdos: console keys and characters, the date and time, the version,
// the drive and exit.
#include <stdio.h>
#include <stdlib.h>

#include "console_input.h"
#include "dos.h"
#include "interrupts.h"
#include "text_screen.h"

namespace tw::classic {

namespace {

constexpr unsigned short kZeroFlag = 0x40;

// The next key byte, echoed as DOS echoed it.
int key(bool echo) {
    const int c = read_key_byte();
    if (echo && c != 0 && c != EOF) {
        const char typed = static_cast<char>(c);
        text_screen::write(&typed, 1, false);
    }
    return c;
}

} // namespace

bool dos_service(union REGS* r) {
    switch (r->h.ah) {
    case 0x01:
    case 0x07:
    case 0x08:
        r->h.al = static_cast<unsigned char>(key(r->h.ah == 0x01));
        break;
    case 0x02:
        putchar(r->h.dl);
        fflush(stdout);
        break;
    case 0x06: // DL 0xFF: a key if one waits (zero flag clear), else output
        if (r->h.dl != 0xFF) {
            putchar(r->h.dl);
            fflush(stdout);
        } else if (key_waiting()) {
            r->h.al = static_cast<unsigned char>(key(false));
            r->x.flags &= static_cast<unsigned short>(~kZeroFlag);
        } else {
            r->h.al = 0;
            r->x.flags |= kZeroFlag;
        }
        break;
    case 0x0B:
        r->h.al = key_waiting() ? 0xFF : 0x00;
        break;
    case 0x19: // drive C:
        r->h.al = 2;
        break;
    case 0x2A: {
        struct dosdate_t d;
        _dos_getdate(&d);
        r->x.cx = static_cast<unsigned short>(d.year);
        r->h.dh = d.month;
        r->h.dl = d.day;
        r->h.al = d.dayofweek;
        break;
    }
    case 0x2C: {
        struct dostime_t t;
        _dos_gettime(&t);
        r->h.ch = t.hour;
        r->h.cl = t.minute;
        r->h.dh = t.second;
        r->h.dl = t.hsecond;
        break;
    }
    case 0x30: // DOS 5.0
        r->h.al = 5;
        r->h.ah = 0;
        break;
    case 0x4C:
        fflush(stdout);
        exit(r->h.al);
    default:
        return false;
    }
    return true;
}

} // namespace tw::classic
