// The DOS display's palette, as a VGA kept it: 16 palette registers, each
// holding an EGA colour code 0..63, and the colour of each code (the default
// EGA colours until setrgbpalette changes one). Pages hold colour numbers;
// the screen shows number n as the colour of register n's code, so a change
// recolours what is already drawn at the next paint: every change gives the
// windows their new colours (TwSetPageColors), and a window's next paint
// then paints all of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "twplatform.h"

// What the pages of the DOS display hold for colour number n (0..15).
constexpr COLORREF BGI__DosPageColor(int n) {
    return static_cast<COLORREF>(n & 15) << 16;
}
// The colour number of a page colour of the DOS display.
constexpr int BGI__DosColorNumber(COLORREF page) {
    return static_cast<int>((page >> 16) & 15);
}

// The default palette: registers of the EGA codes, the codes' EGA colours;
// in a CGA mode (`cga_palette` 0..3, or 4 for two colours, as in
// WindowData) registers 1 to 3 hold that CGA palette's colours instead.
void BGI__DosPaletteReset(int cga_palette = -1);
// The registers as the program set them (register 0: the background).
void BGI__DosPaletteRegisters(signed char codes[16]);
// Sets register n (0..15) to `code` (0..63); other numbers change nothing.
void BGI__DosPaletteSetRegister(int n, int code);
// Sets registers 0..count-1 at once, each to its code of `codes` that lies
// in 0..63 (others, -1 among them, keep theirs).
void BGI__DosPaletteSetRegisters(const signed char* codes, int count);
// Register 0, the background, takes the code of register n (setbkcolor).
void BGI__DosPaletteSetBackground(int n);
// The colour of `code` (0..63) becomes `rgb`.
void BGI__DosPaletteSetCodeColor(int code, COLORREF rgb);
// The 16 colours the screen shows now, taken at once: a paint never shows
// half of a change made meanwhile. Returns the palette's generation, which
// every change counts up.
unsigned BGI__DosScreenColors(COLORREF colors[16]);
// Gives the window service the colours `data`'s pages are shown through,
// as the palette is now.
struct WindowData;
void BGI__DosPaletteGive(WindowData* data);
// Every window repaints all of itself through the palette as it is now.
void BGI__DosPaletteShow();
// The colour number whose colour on the screen now is nearest `rgb`.
int BGI__DosNearestNumber(COLORREF rgb);
// Page pixels 0x00RRGGBB (a picture drawn there) turned into the numbers
// whose screen colours are nearest theirs, in place; values 0..15 are taken
// for numbers and kept.
void BGI__DosNumbersOfPixels(uint32_t* pixels, size_t count);
