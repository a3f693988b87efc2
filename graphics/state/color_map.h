// The colour encoding: colour numbers 0..15 and RGB values 0x00BBGGRR.
#pragma once

#include "graphics.h"
#include "twplatform.h"

// Marks RGB values that the library produces, so that a dark RGB value whose
// 24 bits are 15 or less is not read as a colour number.
constexpr int BGI__RGB_MARK = 0x03000000;

// The standard BGI colours, in colour number order.
extern const COLORREF BGI__DefaultColors[16];

// converttorgb, with colour numbers inline.
extern COLORREF BGI__Colors[16];
inline COLORREF BGI__RGBOfColor(int color) {
    const unsigned int value = static_cast<unsigned int>(color);
    return value <= 15 ? BGI__Colors[value] : converttorgb(color);
}

// Reverse mapping: the first colour number whose table entry equals `rgb`,
// otherwise the 24-bit value with the RGB mark.
int BGI__ColorFromRGB(COLORREF rgb);
// The page colour of the background `bk_color` (cleared pages, opaque text
// cells, the 0 bits of fill patterns).
COLORREF BGI__PageBackground(int bk_color);
