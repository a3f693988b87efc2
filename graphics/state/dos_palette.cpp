#include "state/dos_palette.h"

#include <mutex>

#include "window/window_internal.h"

namespace {

const signed char default_codes[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The EGA colour of a code: its rgbRGB bits, high ones 2/3 of full, low 1/3.
COLORREF ega_color(int code) {
    const auto level = [code](int high, int low) -> COLORREF {
        return ((code >> high) & 1 ? 0xAA : 0) + ((code >> low) & 1 ? 0x55 : 0);
    };
    return level(2, 5) | (level(1, 4) << 8) | (level(0, 3) << 16);
}

struct Palette {
    std::mutex lock;
    signed char registers[16];
    // Register 0 as shown: setbkcolor changes it but not what the program
    // set with setpalette, so setbkcolor(BLACK) brings back black.
    signed char background = 0;
    COLORREF code_colors[64];
    unsigned generation = 0;

    Palette() { reset(); }
    void reset() {
        for (int i = 0; i < 16; ++i)
            registers[i] = default_codes[i];
        background = default_codes[0];
        for (int c = 0; c < 64; ++c)
            code_colors[c] = ega_color(c);
    }
};

Palette& palette() {
    static Palette& p = *new Palette; // paints may run while the program exits
    return p;
}

// Gives every window the colours as they are now (after a change).
void give_all();

} // namespace

void BGI__DosPaletteReset(int cga_palette) {
    // CGA palettes 0 to 3: light green, light red, yellow; light cyan, light
    // magenta, white; green, red, brown; cyan, magenta, light grey. The
    // two-colour modes draw in white.
    static const signed char cga[5][3] = {
        {58, 60, 62}, {59, 61, 63}, {2, 4, 20}, {3, 5, 7}, {63, 1, 2}};
    Palette& p = palette();
    std::unique_lock<std::mutex> guard(p.lock);
    p.reset();
    if (cga_palette >= 0 && cga_palette <= 4)
        for (int i = 0; i < (cga_palette == 4 ? 1 : 3); ++i)
            p.registers[1 + i] = cga[cga_palette][i];
    ++p.generation;
    guard.unlock();
    give_all();
}

void BGI__DosPaletteRegisters(signed char codes[16]) {
    Palette& p = palette();
    std::lock_guard<std::mutex> guard(p.lock);
    for (int i = 0; i < 16; ++i)
        codes[i] = i == 0 ? p.background : p.registers[i];
}

void BGI__DosPaletteSetRegister(int n, int code) {
    if (n < 0 || n > 15 || code < 0 || code > 63) return;
    Palette& p = palette();
    std::unique_lock<std::mutex> guard(p.lock);
    p.registers[n] = static_cast<signed char>(code);
    if (n == 0) p.background = static_cast<signed char>(code);
    ++p.generation;
    guard.unlock();
    give_all();
}

void BGI__DosPaletteSetRegisters(const signed char* codes, int count) {
    Palette& p = palette();
    std::unique_lock<std::mutex> guard(p.lock);
    for (int n = 0; n < count && n < 16; ++n) {
        if (codes[n] < 0 || codes[n] > 63) continue;
        p.registers[n] = codes[n];
        if (n == 0) p.background = codes[n];
    }
    ++p.generation;
    guard.unlock();
    give_all();
}

void BGI__DosPaletteSetBackground(int n) {
    if (n < 0 || n > 15) return;
    Palette& p = palette();
    std::unique_lock<std::mutex> guard(p.lock);
    p.background = p.registers[n];
    ++p.generation;
    guard.unlock();
    give_all();
}

void BGI__DosPaletteSetCodeColor(int code, COLORREF rgb) {
    if (code < 0 || code > 63) return;
    Palette& p = palette();
    std::unique_lock<std::mutex> guard(p.lock);
    p.code_colors[code] = rgb & 0xFFFFFFu;
    ++p.generation;
    guard.unlock();
    give_all();
}

unsigned BGI__DosScreenColors(COLORREF colors[16]) {
    Palette& p = palette();
    std::lock_guard<std::mutex> guard(p.lock);
    for (int i = 0; i < 16; ++i)
        colors[i] = p.code_colors[i == 0 ? p.background : p.registers[i]];
    return p.generation;
}

namespace {

// Taken while the colours are read and given, so that of two changes at
// once the later one's colours are the ones the windows keep.
std::mutex& give_lock() {
    static std::mutex& m = *new std::mutex;
    return m;
}

void give(WindowData* data) {
    COLORREF colors[16];
    BGI__DosScreenColors(colors);
    TwSetPageColors(data->pages, colors);
}

void give_all() {
    auto table = BGI__LockWindowTable();
    std::lock_guard<std::mutex> hold(give_lock());
    for (HWND hwnd : BGI__WindowTable)
        if (hwnd != NULL)
            if (WindowData* data = BGI__GetWindowDataPtr(hwnd)) give(data);
}

} // namespace

void BGI__DosPaletteGive(WindowData* data) {
    std::lock_guard<std::mutex> hold(give_lock());
    give(data);
}

void BGI__DosPaletteShow() {
    auto table = BGI__LockWindowTable();
    for (HWND hwnd : BGI__WindowTable)
        if (hwnd != NULL) InvalidateRect(hwnd, NULL, FALSE);
}

namespace {

// The number of `colors` nearest r, g, b (the first of equals).
int nearest(const COLORREF colors[16], int r, int g, int b) {
    int best = 0;
    long best_distance = -1;
    for (int n = 0; n < 16; ++n) {
        const long dr = static_cast<long>(colors[n] & 0xFF) - r;
        const long dg = static_cast<long>((colors[n] >> 8) & 0xFF) - g;
        const long db = static_cast<long>((colors[n] >> 16) & 0xFF) - b;
        const long d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) {
            best = n;
            best_distance = d;
        }
    }
    return best;
}

} // namespace

int BGI__DosNearestNumber(COLORREF rgb) {
    COLORREF colors[16];
    BGI__DosScreenColors(colors);
    return nearest(colors, rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void BGI__DosNumbersOfPixels(uint32_t* pixels, size_t count) {
    COLORREF colors[16];
    BGI__DosScreenColors(colors);
    // Pictures repeat their colours: the last one found is kept.
    uint32_t last = ~0u, last_number = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i] & 0xFFFFFFu;
        // Values of colour numbers are numbers already: what a picture
        // with transparent parts left as it was.
        if (p < 16) continue;
        if (p != last) {
            last = p;
            last_number = static_cast<uint32_t>(nearest(colors, static_cast<int>(p >> 16),
                                                        static_cast<int>((p >> 8) & 0xFF),
                                                        static_cast<int>(p & 0xFF)));
        }
        pixels[i] = last_number;
    }
}
