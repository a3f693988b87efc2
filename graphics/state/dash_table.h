// Dash tables of the pens: alternating dash and gap lengths, dash first.
#pragma once

#include <cstdint>

#include "twplatform.h"

struct DashTable {
    uint32_t count;
    uint32_t lengths[16];
};

// The dash table of a 16-bit user line pattern, read from bit 0 upwards.
DashTable DashTableFromPattern(uint32_t pattern);

// The dash table of the current window's line_pattern.
DashTable CreateUserStyle();

// The dash table a line style number selects; styles outside 0..4 draw solid.
DashTable DashTableForStyle(int line_style, uint32_t line_pattern);

// Rebuilds the pen of all four pages of the current window, or of `wd`.
void CreateNewPen();
struct WindowData;
void CreateNewPen(WindowData* wd);
// A one-pixel pen of `wd`'s colour and line style, for the holder of its
// lock: the DOS display draws thick lines as one-pixel lines side by side.
HPEN CreateThinPen(WindowData* wd);
// A solid pen of `wd`'s colour and thickness: Turbo C's curves ignore the
// line style.
HPEN CreateSolidPen(WindowData* wd);
