// int86: the mouse services of interrupt 0x33 on the current window, the
// keyboard services of interrupt 0x16 and the shift flags; the video
// services of interrupt 0x10 are video_bios.cpp's, the DOS functions of
// interrupt 0x21 dos_services.cpp's.
#include <stdio.h>
#include <string.h>

#include <cstring>

#include <mutex>
#include <set>
#include <utility>

#include "bios.h"
#include "console_input.h"
#include "dos.h"
#include "graphics.h"
#include "interrupts.h"
#include "scan_codes.h"
#include "windows.h"

namespace tw::classic {

unsigned char shift_flags() {
    unsigned char f = 0;
    const auto down = [](int vk) { return (GetKeyState(vk) & 0x8000) != 0; };
    const auto on = [](int vk) { return (GetKeyState(vk) & 1) != 0; };
    if (down(VK_RSHIFT)) f |= 0x01;
    if (down(VK_LSHIFT) || (down(VK_SHIFT) && !down(VK_RSHIFT))) f |= 0x02;
    if (down(VK_CONTROL)) f |= 0x04;
    if (down(VK_MENU)) f |= 0x08;
    if (on(VK_SCROLL)) f |= 0x10;
    if (on(VK_NUMLOCK)) f |= 0x20;
    if (on(VK_CAPITAL)) f |= 0x40;
    if (on(VK_INSERT)) f |= 0x80;
    return f;
}

} // namespace tw::classic

namespace {

constexpr unsigned short kZeroFlag = 0x40;

struct MouseDriver {
    int min_x = 0, max_x = 639, min_y = 0, max_y = 479;
    int shown = -1; // the cursor counter of the driver: shown at 0
    // A position set by function 4 holds until the pointer moves.
    bool placed = false;
    int placed_x = 0, placed_y = 0, placed_from_x = 0, placed_from_y = 0;
    int last_press_x[3] = {}, last_press_y[3] = {};
    int last_release_x[3] = {}, last_release_y[3] = {};
};
std::mutex driver_mutex;
MouseDriver driver;

bool window_open() {
    return getcurrentwindow() >= 0;
}

void pointer(int* x, int* y) {
    *x = window_open() ? BGI__PointerX() : 0;
    *y = window_open() ? BGI__PointerY() : 0;
}

int clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// The position the driver reports: the placed one while the pointer stays
// where it was, the pointer's otherwise, inside the ranges.
void position(MouseDriver& d, int* x, int* y) {
    int px, py;
    pointer(&px, &py);
    if (d.placed && (px != d.placed_from_x || py != d.placed_from_y)) d.placed = false;
    *x = clamp(d.placed ? d.placed_x : px, d.min_x, d.max_x);
    *y = clamp(d.placed ? d.placed_y : py, d.min_y, d.max_y);
}

unsigned short buttons() {
    unsigned short b = 0;
    if (GetAsyncKeyState(VK_LBUTTON) & 0x8000) b |= 1;
    if (GetAsyncKeyState(VK_RBUTTON) & 0x8000) b |= 2;
    if (GetAsyncKeyState(VK_MBUTTON) & 0x8000) b |= 4;
    return b;
}

// Presses (or releases) of `button` since the last ask, from the window's
// click queue; the position of the latest one stays for later asks.
int count_clicks(int button, bool press, int* x, int* y) {
    static const int kinds[2][3] = {{WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP},
                                    {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN}};
    if (!window_open()) return 0;
    const int kind = kinds[press ? 1 : 0][button];
    int count = 0;
    while (ismouseclick(kind)) {
        getmouseclick(kind, x, y);
        ++count;
    }
    return count;
}

bool mouse_service(union REGS* r) {
    std::lock_guard lock(driver_mutex);
    MouseDriver& d = driver;
    int x, y;
    switch (r->x.ax) {
    case 0x00: // reset: installed, three buttons, cursor hidden in the centre
        d = MouseDriver{};
        if (window_open()) {
            d.max_x = getmaxx();
            d.max_y = getmaxy();
        }
        d.placed = true;
        d.placed_x = (d.max_x + 1) / 2;
        d.placed_y = (d.max_y + 1) / 2;
        pointer(&d.placed_from_x, &d.placed_from_y);
        r->x.ax = 0xFFFF;
        r->x.bx = 3;
        break;
    case 0x01:
        if (d.shown < 0) ++d.shown;
        break;
    case 0x02:
        --d.shown;
        break;
    case 0x03:
        position(d, &x, &y);
        r->x.bx = buttons();
        r->x.cx = static_cast<unsigned short>(x);
        r->x.dx = static_cast<unsigned short>(y);
        break;
    case 0x04:
        d.placed = true;
        d.placed_x = static_cast<short>(r->x.cx);
        d.placed_y = static_cast<short>(r->x.dx);
        pointer(&d.placed_from_x, &d.placed_from_y);
        break;
    case 0x05:
    case 0x06: {
        const int button = r->x.bx;
        if (button > 2) break;
        const bool press = r->x.ax == 0x05;
        int* lx = press ? d.last_press_x : d.last_release_x;
        int* ly = press ? d.last_press_y : d.last_release_y;
        const int count = count_clicks(button, press, &lx[button], &ly[button]);
        r->x.ax = buttons();
        r->x.bx = static_cast<unsigned short>(count);
        r->x.cx = static_cast<unsigned short>(lx[button]);
        r->x.dx = static_cast<unsigned short>(ly[button]);
        break;
    }
    case 0x07:
    case 0x08: {
        int lo = static_cast<short>(r->x.cx), hi = static_cast<short>(r->x.dx);
        if (lo > hi) {
            const int t = lo;
            lo = hi;
            hi = t;
        }
        (r->x.ax == 0x07 ? d.min_x : d.min_y) = lo;
        (r->x.ax == 0x07 ? d.max_x : d.max_y) = hi;
        break;
    }
    default:
        return false;
    }
    return true;
}

// A whole key as interrupt 0x16 gives it: scan code high, character low.
unsigned short read_key(int bytes[2], int* count) {
    bytes[0] = tw::classic::read_key_byte();
    *count = 1;
    if (bytes[0] == 0) {
        bytes[1] = tw::classic::read_key_byte();
        *count = 2;
        return static_cast<unsigned short>((bytes[1] & 0xFF) << 8);
    }
    const int ch = bytes[0] & 0xFF;
    return static_cast<unsigned short>((tw::classic::scan_code(ch) << 8) | ch);
}

bool keyboard_service(union REGS* r) {
    int bytes[2], count;
    switch (r->h.ah) {
    case 0x00:
    case 0x10:
        r->x.ax = read_key(bytes, &count);
        break;
    case 0x01:
    case 0x11:
        if (tw::classic::key_waiting()) {
            r->x.ax = read_key(bytes, &count);
            tw::classic::unread(bytes, count);
            r->x.flags &= static_cast<unsigned short>(~kZeroFlag);
        } else {
            r->x.flags |= kZeroFlag;
        }
        break;
    case 0x02:
    case 0x12:
        r->h.al = tw::classic::shift_flags();
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

// bioskey is interrupt 0x16: 0 reads, 1 peeks (0 when no key), 2 shifts;
// 0x10 to 0x12 the same for the enhanced keyboard.
extern "C" int bioskey(int cmd) {
    const int service = cmd & 0xEF;
    if (cmd < 0 || cmd > 0x12 || service > 2) return 0;
    union REGS r;
    std::memset(&r, 0, sizeof r);
    r.h.ah = static_cast<unsigned char>(cmd);
    if (service == 1) r.x.flags = kZeroFlag;
    keyboard_service(&r);
    if (service == 1) return (r.x.flags & kZeroFlag) ? 0 : r.x.ax;
    if (service == 2) return r.h.al;
    return r.x.ax;
}

extern "C" unsigned _bios_keybrd(unsigned service) {
    return static_cast<unsigned>(bioskey(static_cast<int>(service))) & 0xFFFF;
}

namespace {

constexpr unsigned short kCarryFlag = 0x01;

// An interrupt or function this machine does not serve sets the carry, as a
// failed DOS or BIOS call did, and is named once on stderr.
void unserved(int intno, const union REGS& in, union REGS* out) {
    out->x.cflag = 1;
    out->x.flags |= kCarryFlag;
    static std::mutex said_mutex;
    static std::set<std::pair<int, int>> said;
    const int function = intno == 0x33 ? in.x.ax : in.h.ah;
    std::lock_guard lock(said_mutex);
    if (!said.insert({intno, function}).second) return;
    fprintf(stderr,
            "int86: interrupt 0x%X function 0x%X is not served on this machine; carry set\n",
            static_cast<unsigned>(intno), static_cast<unsigned>(function));
    fflush(stderr);
}

} // namespace

extern "C" int int86(int intno, union REGS* in, union REGS* out) {
    if (in == NULL || out == NULL) return 0;
    const union REGS asked = *in;
    if (out != in) *out = *in;
    out->x.cflag = 0;
    out->x.flags &= static_cast<unsigned short>(~kCarryFlag);
    bool served = false;
    if (intno == 0x33) served = mouse_service(out);
    if (intno == 0x16) served = keyboard_service(out);
    if (intno == 0x10) served = tw::classic::video_service(out);
    if (intno == 0x21) served = tw::classic::dos_service(out);
    if (!served) unserved(intno, asked, out);
    return out->x.ax;
}

union REGS BGI__pseudo_registers;

extern "C" void geninterrupt(int intno) {
    int86(intno, &BGI__pseudo_registers, &BGI__pseudo_registers);
}

extern "C" int int86x(int intno, union REGS* in, union REGS* out, struct SREGS* segs) {
    (void)segs;
    return int86(intno, in, out);
}

// DOS's own entry: interrupt 0x21.
extern "C" int intdos(union REGS* in, union REGS* out) {
    return int86(0x21, in, out);
}

extern "C" int intdosx(union REGS* in, union REGS* out, struct SREGS* segs) {
    return int86x(0x21, in, out, segs);
}
