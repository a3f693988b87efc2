// Sequences of BGI drawing calls with fuzzed arguments on a small window of
// the headless screen: none may crash, leak or take long (the run's -timeout
// catches a call whose work grows with its radius, length or thickness
// instead of with the pixels it can change).
//
// Input: a call number byte, then its arguments, each one byte choosing a
// value of kValues or, for 0xFF, the next four bytes as a raw int.
#include "graphics.h"
#include "tarnwick_test.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 64, kHeight = 48;

// Small values near the window, and the values that overflow 32- and 64-bit
// arithmetic when added, doubled or squared.
constexpr int kValues[] = {
    0,        1,          -1,          2,          3,       5,       10,          20,
    31,       32,         47,          63,         64,      100,     -100,        359,
    360,      -360,       1000,        65535,      65536,   46341,   -46341,      1000000,
    -1000000, 1000000000, -1000000000, 1073741824, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
// The table's length decides how argument bytes decode, so adding or moving values changes what
// saved inputs do.
constexpr size_t kCount = sizeof kValues / sizeof kValues[0];

// Reads the fuzzed input from front to back; the bytes are not copied, so they must outlive the
// object.
class Args {
  public:
    Args(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool more() const { return p_ < end_; }
    // Past the end this gives 0 without moving, so a call cut short still gets all its arguments.
    uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
    int value() {
        const uint8_t b = byte();
        // Bytes 0 to 31 pick from the 32 table entries. Bytes 32 to 254 become -96 to 126, for
        // example 200 gives 72, which covers places in and around the window.
        if (b != 0xFF) return b < kCount ? kValues[b] : static_cast<int>(b) - 128;
        // Built highest byte first, so FF 00 00 01 00 gives 256. The unsigned type keeps the
        // shifts free of signed overflow.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | byte();
        return static_cast<int>(v);
    }

  private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// Makes one drawing call: the first byte modulo 40 picks the case, so 47 runs case 7, and the case
// takes its own arguments from the same reader. The drawing state it leaves behind carries over to
// the next call.
void Call(Args& a) {
    static int points[2 * 16];
    static char pattern[8];
    static std::vector<char> image;
    char text[8] = {};
    switch (a.byte() % 40) {
    case 0: {
        // C++ leaves the order in which function arguments are evaluated open. Reading all but the
        // last into variables first fixes the order, so an input means the same calls with every
        // compiler. The other cases follow the same pattern.
        int x = a.value(), y = a.value();
        circle(x, y, a.value());
        break;
    }
    case 1: {
        int x = a.value(), y = a.value(), s = a.value(), e = a.value();
        arc(x, y, s, e, a.value());
        break;
    }
    case 2: {
        int x = a.value(), y = a.value(), s = a.value(), e = a.value(), rx = a.value();
        ellipse(x, y, s, e, rx, a.value());
        break;
    }
    case 3: {
        int x = a.value(), y = a.value(), rx = a.value();
        fillellipse(x, y, rx, a.value());
        break;
    }
    case 4: {
        int x = a.value(), y = a.value(), s = a.value(), e = a.value();
        pieslice(x, y, s, e, a.value());
        break;
    }
    case 5: {
        int x = a.value(), y = a.value(), s = a.value(), e = a.value(), rx = a.value();
        sector(x, y, s, e, rx, a.value());
        break;
    }
    case 6: {
        int l = a.value(), t = a.value(), r = a.value();
        bar(l, t, r, a.value());
        break;
    }
    case 7: {
        int l = a.value(), t = a.value(), r = a.value(), b = a.value(), d = a.value();
        bar3d(l, t, r, b, d, a.value());
        break;
    }
    case 8: {
        int l = a.value(), t = a.value(), r = a.value();
        rectangle(l, t, r, a.value());
        break;
    }
    case 9: {
        int x1 = a.value(), y1 = a.value(), x2 = a.value();
        line(x1, y1, x2, a.value());
        break;
    }
    case 10: {
        int x = a.value();
        // Draws from the current position, so the result depends on the earlier moves and lines of
        // the same input.
        lineto(x, a.value());
        break;
    }
    case 11: {
        int x = a.value();
        linerel(x, a.value());
        break;
    }
    case 12: {
        int x = a.value();
        moveto(x, a.value());
        break;
    }
    case 13: {
        int x = a.value();
        moverel(x, a.value());
        break;
    }
    case 14:
    case 15: {
        // up to 16 points; the count may be anything up to that
        const int n = a.byte() % 17;
        for (int i = 0; i < 2 * n; ++i)
            points[i] = a.value();
        // Half the byte values negate the count, so 5 points are passed as 5 or -5, and 0 stays 0.
        const int count = a.byte() & 1 ? n : -n;
        if (a.byte() & 1)
            fillpoly(count, points);
        else
            drawpoly(count, points);
        break;
    }
    case 16: {
        int x = a.value(), y = a.value();
        floodfill(x, y, a.value());
        break;
    }
    case 17: {
        int x = a.value(), y = a.value();
        putpixel(x, y, a.value());
        break;
    }
    case 18: {
        // The colour read is dropped; only the call itself is under test.
        int x = a.value();
        getpixel(x, a.value());
        break;
    }
    case 19: {
        int s = a.value(), p = a.value();
        // The cast wraps negative values, so -1 arrives as a pattern with all bits set.
        setlinestyle(s, static_cast<unsigned>(p), a.value());
        break;
    }
    case 20: {
        int s = a.value();
        setfillstyle(s, a.value());
        break;
    }
    case 21:
        // Takes eight raw bytes, not table values, since each is a row of the pattern.
        for (char& c : pattern)
            c = static_cast<char>(a.byte());
        setfillpattern(pattern, a.value());
        break;
    case 22:
        setcolor(a.value());
        break;
    case 23:
        setbkcolor(a.value());
        break;
    case 24:
        setwritemode(a.value());
        break;
    case 25: {
        int f = a.value(), d = a.value();
        settextstyle(f, d, a.value());
        break;
    }
    case 26: {
        int mx = a.value(), dx = a.value(), my = a.value();
        setusercharsize(mx, dx, my, a.value());
        break;
    }
    case 27: {
        int h = a.value();
        settextjustify(h, a.value());
        break;
    }
    case 28:
    case 29: {
        // At most 7 characters are filled in, so the zeroed eighth byte still ends the string. A
        // zero among the fuzzed bytes ends it earlier.
        const int n = a.byte() % 8;
        for (int i = 0; i < n; ++i)
            text[i] = static_cast<char>(a.byte());
        int x = a.value(), y = a.value();
        if (a.byte() & 1)
            outtextxy(x, y, text);
        else
            outtext(text);
        textwidth(text);
        textheight(text);
        break;
    }
    case 30: {
        int l = a.value(), t = a.value(), r = a.value(), b = a.value();
        setviewport(l, t, r, b, a.value());
        break;
    }
    case 31:
        clearviewport();
        break;
    case 32:
        cleardevice();
        break;
    case 33: {
        int l = a.value(), t = a.value(), r = a.value(), b = a.value();
        const unsigned size = imagesize(l, t, r, b);
        // Leaving here skips the position and the operation, so the bytes meant for them are read
        // as the next call. The limit also bounds the buffer allocated below.
        if (size > (1u << 16)) break; // a program could not hold more either
        image.assign(size + 16, 0);
        // The image is captured just before it is drawn, so putimage gets data that getimage
        // wrote, with only its position and operation fuzzed.
        getimage(l, t, r, b, image.data());
        int x = a.value(), y = a.value();
        putimage(x, y, image.data(), a.value());
        break;
    }
    case 34:
        setactivepage(a.value());
        break;
    case 35:
        setvisualpage(a.value());
        break;
    case 36:
        swapbuffers();
        break;
    case 37: {
        int c = a.value(), r = a.value(), g = a.value();
        setrgbpalette(c, r, g, a.value());
        break;
    }
    case 38: {
        int x = a.value();
        setaspectratio(x, a.value());
        break;
    }
    case 39:
        graphdefaults();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs on the first input only; later inputs in the same process share the window. The
    // headless screen is chosen before initwindow opens it.
    static const int window = [] {
        twtest_use_headless();
        return initwindow(kWidth, kHeight, "bgi_calls", 0, 0, false, false);
    }();
    (void)window;
    // Settings and pages chosen by the previous input would otherwise still apply. Page 0 is made
    // active before cleardevice, which clears the active page.
    graphdefaults();
    setactivepage(0);
    setvisualpage(0);
    cleardevice();
    Args args(data, size);
    // The cap of 64 calls bounds the time a long input can take; bytes left after that are
    // ignored.
    for (int calls = 0; args.more() && calls < 64; ++calls)
        Call(args);
    return 0;
}
