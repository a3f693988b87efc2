// The DOS text screen of conio.h on a terminal: the text attribute, the
// text window and the cursor, drawn with ANSI sequences when standard
// output is a terminal (plain text otherwise, the cursor still counted).
//
// Coordinates count from 1. The cursor follows conio's own output and
// positioning only: text written by printf or cout is not counted. Until
// the program first places the cursor (gotoxy, clrscr, window, textmode),
// its text passes to the terminal unchanged, wherever the terminal's
// cursor is. A window as wide as the screen scrolls, deletes and inserts
// whole terminal lines; a narrower one redraws its own cells.
//
// The screen's characters and attributes are kept as DOS kept them in text
// memory (two bytes a cell, character then attribute, row after row), from
// conio's own output; gettext and puttext read and write them.
#pragma once

#include <stddef.h>

#include <string>

namespace tw::classic::text_screen {

// The DOS attribute: foreground in bits 0-3, background in 4-6, blinking
// in bit 7. Light gray on black at start.
int attribute();
void set_attribute(int attribute);
// The ANSI colour sequence of the attribute.
std::string colour_sequence();

// Writes text at the cursor in the current attribute: '\r' returns to the
// window's left column, '\n' moves one line down, '\b' one column left, '\a'
// rings; text wraps at the window's right edge and the window scrolls up
// past its bottom (unless conio's _wscroll is 0). On a terminal, bytes
// 0x80 to 0xFF that are no UTF-8 character (or two that make one the code
// page lacks) show as the glyphs of DOS code page 437 (box lines, blocks),
// unless code_page_437 is false (text that came from the terminal).
// Returns the bytes taken.
size_t write(const char* text, size_t length, bool code_page_437 = true);

// The cursor inside the current window (false when outside, unchanged).
bool move_to(int x, int y);
int cursor_x();
int cursor_y();
// The cursor at a place of the whole screen, from Windows console calls.
void place(int x, int y);

// Text window in screen coordinates; false (and unchanged) when it does not
// fit the screen. The cursor goes to its top left.
bool set_window(int left, int top, int right, int bottom);

// Screen size of a text mode (40 or 80 columns, 25 or 50 rows); the window
// becomes the whole screen, the attribute light gray on black, the screen
// cleared.
void set_mode(int mode);

// Everything at once, for gettextinfo; the cursor inside the window.
struct State {
    int left, top, right, bottom;
    int attribute, mode, width, height;
    int x, y;
};
State state();

// The cells of a rectangle in screen coordinates, two bytes each, row
// after row; false (nothing copied) when it is not inside the screen.
bool read_cells(int left, int top, int right, int bottom, unsigned char* out);
// Writes cells there and shows them on the terminal; the cursor stays.
bool write_cells(int left, int top, int right, int bottom, const unsigned char* in);
// One byte of text memory at `offset` ((row * width + column) * 2, plus 1
// for the attribute); past the screen, reads give 0 and writes are lost.
unsigned char memory_byte(unsigned offset);
void set_memory_byte(unsigned offset, unsigned char value);

// Text memory for far pointers: 0x8000 bytes, the screen's cells at its
// start. What the program writes there reaches the screen at its next
// call of this text screen, at sync (keys asked for) and at exit.
unsigned char* memory();
void sync();

// While a window of the DOS display is open, the screen is its cells
// (columns x rows of 8 x 16 pixels, at most 80 x 50), drawn in it as they
// change; the text mode's screen comes back when it closes.
void enter_graphics(int columns, int rows);
void leave_graphics();
// Standard output's text (stdout_capture) into the cells at the cursor,
// '\n' as CR LF; nothing outside graphics mode.
void feed_output(const char* text, size_t length);

void clear_window();
// The whole screen, whatever the window; the cursor to the window's top left.
void clear_screen();
void clear_to_end_of_line();
void delete_line();
void insert_line();

} // namespace tw::classic::text_screen
