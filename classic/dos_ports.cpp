// dos.h: the I/O ports programs of the time drove directly, where this
// machine can stand in for them: the PC speaker (the timer's channel 2 and
// port 0x61), the VGA status register's retrace bit and the VGA colour
// registers. Any other port stops the program with a message.
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <mutex>

#include "dos.h"
#include "graphics.h"

namespace {

std::mutex port_mutex;

struct Ports {
    // The speaker: the timer's divisor for channel 2 (written low byte,
    // then high), and port 0x61 with its gate (bit 0) and speaker (bit 1).
    unsigned divisor = 0;
    unsigned char divisor_low = 0;
    bool low_next = true;
    unsigned char port61 = 0;
    // The VGA colour registers (six bits a component), the one read or
    // written next and its component.
    unsigned char dac[256][3];
    int colour = 0, component = 0;
    Ports() {
        // The EGA colours the first 64 registers start with, as the BGI
        // drivers left them; the rest black.
        for (int n = 0; n < 256; ++n) {
            const auto level = [n](int low, int high) {
                return n < 64 ? ((n >> low) & 1) * 42 + ((n >> high) & 1) * 21 : 0;
            };
            dac[n][0] = static_cast<unsigned char>(level(2, 5));
            dac[n][1] = static_cast<unsigned char>(level(1, 4));
            dac[n][2] = static_cast<unsigned char>(level(0, 3));
        }
    }
};
Ports ports;

// The next component of the colour registers; after blue, the next colour.
unsigned char& next_component() {
    unsigned char& c = ports.dac[ports.colour][ports.component];
    if (++ports.component == 3) {
        ports.component = 0;
        ports.colour = (ports.colour + 1) & 0xFF;
    }
    return c;
}

[[noreturn]] void no_port(const char* call, int port) {
    fflush(stdout);
    fprintf(stderr,
            "%s: I/O port 0x%X does not exist on this machine; use the graphics.h, conio.h or "
            "dos.h calls instead\n",
            call, port & 0xFFFF);
    exit(1);
}

long long microseconds() {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

void speaker(const Ports& p) {
    if ((p.port61 & 3) == 3)
        sound(1193182u / (p.divisor ? p.divisor : 65536u));
    else
        nosound();
}

// The VGA input status: bit 3 during the vertical retrace (0.5 ms of each
// 70 Hz frame), bit 0 while the display is blank (retrace or between lines).
unsigned char vga_status() {
    const long long t = microseconds();
    const bool vertical = t % 14286 < 500;
    const bool horizontal = t % 32 < 6;
    return static_cast<unsigned char>((vertical ? 0x08 : 0) | (vertical || horizontal ? 0x01 : 0));
}

unsigned char read_port(const char* call, int port) {
    std::lock_guard lock(port_mutex);
    switch (port) {
    case 0x61: // bit 4 toggles with the memory refresh, every 15 microseconds
        return static_cast<unsigned char>((ports.port61 & 0x0F) |
                                          ((microseconds() / 15) % 2 ? 0x10 : 0));
    case 0x3DA:
    case 0x3BA:
        return vga_status();
    case 0x3C9:
        return next_component();
    case 0x21:
    case 0xA1: // the interrupt masks: nothing masked
        return 0;
    default:
        break;
    }
    no_port(call, port);
}

void write_port(const char* call, int port, unsigned char value) {
    std::lock_guard lock(port_mutex);
    switch (port) {
    case 0x43: // the timer's mode: channel 2, low byte then high
        if ((value & 0xC0) == 0x80) ports.low_next = true;
        return;
    case 0x42:
        if (ports.low_next) {
            ports.divisor_low = value;
            ports.low_next = false;
            return;
        }
        ports.divisor = ports.divisor_low | static_cast<unsigned>(value) << 8;
        ports.low_next = true;
        if ((ports.port61 & 3) == 3) speaker(ports);
        return;
    case 0x61:
        ports.port61 = value;
        speaker(ports);
        return;
    case 0x3C8: // the colour to write
    case 0x3C7: // the colour to read
        ports.colour = value;
        ports.component = 0;
        return;
    case 0x3C9: {
        const int c = ports.colour;
        const bool last = ports.component == 2;
        next_component() = value & 0x3F;
        const auto eight = [c](int i) { return ports.dac[c][i] * 255 / 63; };
        if (last && getcurrentwindow() >= 0) setrgbpalette(c, eight(0), eight(1), eight(2));
        return;
    }
    case 0x20:
    case 0xA0: // end of interrupt
    case 0x21:
    case 0xA1:
        return;
    default:
        break;
    }
    no_port(call, port);
}

} // namespace

extern "C" {

unsigned char inportb(int port) {
    return read_port("inportb", port);
}

void outportb(int port, unsigned char value) {
    write_port("outportb", port, value);
}

int inport(int port) {
    return read_port("inport", port) | read_port("inport", port + 1) << 8;
}

void outport(int port, int value) {
    write_port("outport", port, static_cast<unsigned char>(value));
    write_port("outport", port + 1, static_cast<unsigned char>(value >> 8));
}

int BGI__inp(unsigned port) {
    return read_port("inp", static_cast<int>(port));
}

int BGI__outp(unsigned port, int value) {
    write_port("outp", static_cast<int>(port), static_cast<unsigned char>(value));
    return value & 0xFF;
}

} // extern "C"
