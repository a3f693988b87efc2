// The text screen of the DOS display: 8 x 16 character cells drawn on the
// page as the BIOS wrote them in graphics mode (in the attribute's
// foreground colour on colour 0, or XORed onto the picture when its bit 7
// is set), and the hook through which the console layer hears of
// windows opening and closing.
#pragma once

#include "tw/export.h"

// Exported for the console layer (libtarnwick-classic).
#ifdef __cplusplus
extern "C" {
#endif

// columns and rows of the window's cells after a window opens on the DOS
// display, 0 and 0 after the last one closes.
typedef void (*BGI__TextScreenHook)(int columns, int rows);
TW_API void BGI__SetTextScreenHook(BGI__TextScreenHook hook);

// Draws `count` cells (character then attribute, two bytes each) from
// `column`, `row` (from 0) along the row on the current window's active
// page, whatever its viewport. False when there is no window.
TW_API int BGI__DrawTextCells(int column, int row, const unsigned char* cells, int count);

// Moves the pixels of the cells from (left, top) to (right, bottom)
// (inclusive, from 0) up `lines` rows (down for negative counts), filling the
// rows that come in with colour 0, as the BIOS scrolled the screen in
// graphics mode.
TW_API int BGI__ScrollTextCells(int left, int top, int right, int bottom, int lines);

#ifdef __cplusplus
} // extern "C"
#endif

// For window opening and closing: tell the hook on the DOS display.
void BGI__TextScreenWindowOpened(int width, int height);
void BGI__TextScreenWindowClosed();
