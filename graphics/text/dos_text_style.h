// How the DOS display sizes text, as Turbo C did: the stroked fonts at the
// character size's factor of their design size (size 4) or at the user
// factors of setusercharsize (USER_CHAR_SIZE), the 8 x 8 bitmap font at whole
// multiples of its cell.
#pragma once

#include <string_view>

#include "text/rom_font.h"
#include "text/stroke_font.h"

struct DosTextStyle {
    // The stroked font, or null for the bitmap font.
    const StrokeFont* stroke = nullptr;
    // Stroked: pixels a font unit along and across the text.
    double unit_x = 0.0, unit_y = 0.0;
    // Bitmap: pixels a cell pixel along and across the text.
    int multiple_x = 1, multiple_y = 1;
    // What textheight answers, for any text.
    int height = 0;
};

// The style of font number `font` at character size `charsize` with the user
// factors; a font without its file is the bitmap font at the same size.
DosTextStyle DosTextStyleFor(int font, int charsize, int mult_x, int div_x, int mult_y, int div_y);

// What textwidth answers: the sum of the characters' advances.
int DosTextWidth(const DosTextStyle& style, std::string_view text);

// Where a stroked character starts along the text, `advance` font units from
// the text's start (the sum of the advances before it).
double DosStrokeOffset(const DosTextStyle& style, double advance);
