// The PC's bitmap character sets of 8 x 8 (graphics text, DEFAULT_FONT),
// 8 x 14 and 8 x 16 cells (the text screen), in code page 437, read from the
// installed console fonts on first use.
#pragma once

#include <array>
#include <cstdint>

// One byte a row, the leftmost pixel in bit 7; 256 characters.
struct RomFont {
    int height = 0;
    std::array<uint8_t, 256 * 16> rows{};
    const uint8_t* glyph(unsigned char c) const { return &rows[c * height]; }
};

// The font of cells `height` pixels high (8, 14 or 16), or null when its file is
// missing or malformed (said once on standard error).
const RomFont* PcRomFont(int height);

// Reads the console fonts from `folder` from now on (tests).
void SetRomFontFolder(const char* folder);
