// dos.h: peek, poke and MK_FP at the DOS addresses that mean something
// here, text memory (conio's cells) and the BIOS data programs read (not
// through pointers); any other address stops the program with a message.
#include <stdio.h>
#include <stdlib.h>

#include "bios.h"
#include "console_input.h"
#include "dos.h"
#include "graphics.h"
#include "interrupts.h"
#include "text_screen.h"

namespace screen = tw::classic::text_screen;

namespace {

constexpr unsigned long kColourText = 0xB8000, kMonoText = 0xB0000, kTextSize = 0x8000;
constexpr unsigned long kBiosData = 0x400, kBiosDataSize = 0x100;

unsigned long linear(unsigned segment, unsigned offset) {
    return ((segment & 0xFFFFul) << 4) + (offset & 0xFFFFul);
}

bool in(unsigned long at, unsigned long start, unsigned long size) {
    return at >= start && at < start + size;
}

[[noreturn]] void no_memory(const char* call, unsigned segment, unsigned offset) {
    fflush(stdout);
    fprintf(stderr,
            "%s: DOS memory at %04X:%04X does not exist on this machine; use the conio.h or "
            "graphics.h calls instead\n",
            call, segment & 0xFFFF, offset & 0xFFFF);
    exit(1);
}

// A byte of the BIOS data at 0x40:at; false for those not kept here.
bool bios_byte(unsigned at, unsigned char* value) {
    const screen::State s = screen::state();
    const unsigned long ticks = static_cast<unsigned long>(biostime(0, 0L));
    int column = s.left + s.x - 2, row = s.top + s.y - 2;
    unsigned v;
    switch (at) {
    case 0x17:
        v = tw::classic::shift_flags();
        break;
    case 0x18:
        v = 0;
        break;
    // The keyboard buffer's head and tail: apart while a key waits.
    case 0x1A:
        v = 0x1E;
        break;
    case 0x1C:
        v = tw::classic::key_waiting() ? 0x20 : 0x1E;
        break;
    case 0x1B:
    case 0x1D:
        v = 0;
        break;
    case 0x49:
        v = getcurrentwindow() >= 0 ? 0x12 : static_cast<unsigned>(s.mode);
        break;
    case 0x4A:
        v = static_cast<unsigned>(s.width);
        break;
    case 0x4B:
        v = 0;
        break;
    case 0x50:
        v = static_cast<unsigned>(column);
        break;
    case 0x51:
        v = static_cast<unsigned>(row);
        break;
    case 0x62:
        v = 0;
        break;
    case 0x63:
        v = 0xD4;
        break;
    case 0x64:
        v = 0x03;
        break;
    case 0x6C:
    case 0x6D:
    case 0x6E:
    case 0x6F:
        v = static_cast<unsigned>(ticks >> ((at - 0x6C) * 8));
        break;
    case 0x84:
        v = static_cast<unsigned>(s.height - 1);
        break;
    default:
        return false;
    }
    *value = static_cast<unsigned char>(v);
    return true;
}

unsigned char read_byte(const char* call, unsigned segment, unsigned offset) {
    const unsigned long at = linear(segment, offset);
    if (in(at, kColourText, kTextSize)) return screen::memory_byte(at - kColourText);
    if (in(at, kMonoText, kTextSize)) return screen::memory_byte(at - kMonoText);
    unsigned char v;
    if (in(at, kBiosData, kBiosDataSize) && bios_byte(at - kBiosData, &v)) return v;
    no_memory(call, segment, offset);
}

// Writes to the BIOS data change nothing (the keyboard's lights are the
// system's), except that moving the keyboard buffer's head or tail empties
// it, as programs do to drop typed-ahead keys.
void write_byte(const char* call, unsigned segment, unsigned offset, unsigned char value) {
    const unsigned long at = linear(segment, offset);
    if (in(at, kColourText, kTextSize)) return screen::set_memory_byte(at - kColourText, value);
    if (in(at, kMonoText, kTextSize)) return screen::set_memory_byte(at - kMonoText, value);
    unsigned char v;
    if (!in(at, kBiosData, kBiosDataSize) || !bios_byte(at - kBiosData, &v))
        no_memory(call, segment, offset);
    if (at - kBiosData == 0x1A || at - kBiosData == 0x1C) {
        while (tw::classic::key_waiting() && tw::classic::read_key_byte() != EOF) {
        }
    }
}

} // namespace

extern "C" {

void* BGI__text_memory(unsigned segment, unsigned offset) {
    const unsigned long at = linear(segment, offset);
    if (in(at, kColourText, kTextSize)) return screen::memory() + (at - kColourText);
    if (in(at, kMonoText, kTextSize)) return screen::memory() + (at - kMonoText);
    no_memory("MK_FP", segment, offset);
}

int peek(unsigned segment, unsigned offset) {
    return static_cast<short>(read_byte("peek", segment, offset) |
                              read_byte("peek", segment, offset + 1) << 8);
}

char peekb(unsigned segment, unsigned offset) {
    return static_cast<char>(read_byte("peekb", segment, offset));
}

void poke(unsigned segment, unsigned offset, int value) {
    write_byte("poke", segment, offset, static_cast<unsigned char>(value));
    write_byte("poke", segment, offset + 1, static_cast<unsigned char>(value >> 8));
}

void pokeb(unsigned segment, unsigned offset, char value) {
    write_byte("pokeb", segment, offset, static_cast<unsigned char>(value));
}

} // extern "C"
