// The face text falls back to when no font is installed at all: a fixed
// cell of 6 x 8 units holding glyphs of 5 x 7, scaled to the size asked
// for without smoothing.
#pragma once

#include <cstdint>

namespace tw::text {

constexpr int kBuiltinCellWidth = 6;  // units: 5 of glyph, 1 of spacing
constexpr int kBuiltinCellHeight = 8; // units: 7 above the baseline, 1 below
constexpr int kBuiltinGlyphRows = 7;

// The seven rows of the glyph of a Windows-1252 byte, bit 4 leftmost.
const uint8_t* builtin_glyph_rows(unsigned char byte);

} // namespace tw::text
