// Text on the DOS display: stroked fonts and the 8 x 8 bitmap font, drawn
// transparent in the drawing colour (in the line thickness and write mode),
// in four directions, placed by the justification in screen axes and
// measured as Turbo C did.
#pragma once

#include "window/window_data.h"

// Draws `text` on the active page `dc` with the window's text settings: with
// its reference point at (x, y), or at the current position, which then
// moves past the text for horizontal left-justified text. Returns the
// rectangle that may have changed (logical coordinates, right and bottom
// exclusive; empty when nothing changed). The caller holds the lock.
RECT DosDrawText(const WindowData& wd, HDC dc, bool at_current_position, int x, int y,
                 const char* text);

// textwidth and textheight: along and across the text, whatever its
// direction.
SIZE DosTextExtent(const WindowData& wd, HDC dc, const char* text);
