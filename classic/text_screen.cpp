#include "text_screen.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "code_page.h"
#include "conio.h"
#include "graphics.h"
#include "stdout_capture.h"
#include "terminal.h"

namespace tw::classic::text_screen {

namespace {

struct Window {
    int left, top, right, bottom;
};

// Not recursive: a function that holds a Session must not call another that opens one.
std::mutex screen_mutex;
int current_attribute = 0x07;
int columns = 80, rows = 25;
Window win = {1, 1, 80, 25};
// Counted from 1 on the whole screen, not in the window; callers of move_to and cursor_x see
// window coordinates instead.
int cx = 1, cy = 1; // the cursor on the screen
// The program has placed the cursor; before, its text passes unchanged.
bool anchored = false;
// The terminal's cursor stands at (cx, cy).
bool placed = false;
int last_mode = C80;

// Text memory: character and attribute of each cell, row after row.
constexpr int kMaxColumns = 80, kMaxRows = 50;
std::array<unsigned char, kMaxColumns* kMaxRows* 2> cells = [] {
    std::array<unsigned char, kMaxColumns * kMaxRows * 2> blank;
    for (size_t i = 0; i < blank.size(); i += 2) {
        blank[i] = ' ';
        blank[i + 1] = 0x07;
    }
    return blank;
}();

unsigned char* cell(int x, int y) {
    // Rows are packed at the current width, so the same offset means another cell after a change
    // of columns. With 80 columns, cell(3, 2) is at (80 + 2) * 2 = 164. Nothing checks the range
    // here.
    return &cells[((y - 1) * columns + (x - 1)) * 2];
}

// While a window of the DOS display is open its cells are drawn in it, as
// the BIOS drew text in graphics mode: the cells changed since they were
// last drawn, and the lines the window scrolled by meanwhile.
bool graphics = false;
std::array<bool, kMaxColumns * kMaxRows> dirty{};
struct Scroll {
    Window region;
    int lines;
};
Scroll pending_scroll = {{0, 0, 0, 0}, 0};
// The text mode's screen, kept while the window shows the cells.
struct TextMode {
    int columns, rows;
    Window win;
    int cx, cy;
};
TextMode text_mode = {80, 25, {1, 1, 80, 25}, 1, 1};

void touch(int x, int y) {
    if (graphics) dirty[(y - 1) * columns + (x - 1)] = true;
}

void touch_rect(int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            touch(x, y);
}

// Blanks in the current attribute from column x0 to x1 of row y.
void fill_row(int x0, int x1, int y) {
    for (int x = x0; x <= x1; ++x) {
        cell(x, y)[0] = ' ';
        cell(x, y)[1] = static_cast<unsigned char>(current_attribute);
        touch(x, y);
    }
}

bool same(const Window& a, const Window& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void scroll_pixels() {
    const Scroll s = pending_scroll;
    pending_scroll.lines = 0;
    if (s.lines == 0) return;
    BGI__ScrollTextCells(s.region.left - 1, s.region.top - 1, s.region.right - 1,
                         s.region.bottom - 1, s.lines);
}

// The window's pixels follow a shift of its cells from row y down; the
// scrolls of a run of line feeds are made at once, when the cells are drawn.
void shift_pixels(int y, bool up) {
    if (!graphics) return;
    const Window region = {win.left, y, win.right, win.bottom};
    if (pending_scroll.lines != 0 && !(up && same(region, pending_scroll.region))) scroll_pixels();
    if (up) {
        pending_scroll.region = region;
        ++pending_scroll.lines;
    } else {
        BGI__ScrollTextCells(region.left - 1, region.top - 1, region.right - 1, region.bottom - 1,
                             -1);
    }
    // Cells not drawn yet move with their rows.
    const auto row_of = [](int x, int row) { return &dirty[(row - 1) * columns + (x - 1)]; };
    const size_t width = static_cast<size_t>(win.right - win.left + 1);
    if (up) {
        for (int row = y; row < win.bottom; ++row)
            memmove(row_of(win.left, row), row_of(win.left, row + 1), width);
        std::fill_n(row_of(win.left, win.bottom), width, false);
    } else {
        for (int row = win.bottom; row > y; --row)
            memmove(row_of(win.left, row), row_of(win.left, row - 1), width);
        std::fill_n(row_of(win.left, y), width, false);
    }
}

// Draws what changed in the window.
void draw_changes() {
    if (!graphics) return;
    scroll_pixels();
    for (int y = 1; y <= rows; ++y)
        for (int x = 1; x <= columns;) {
            if (!dirty[(y - 1) * columns + (x - 1)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end <= columns && dirty[(y - 1) * columns + (end - 1)]) {
                dirty[(y - 1) * columns + (end - 1)] = false;
                ++end;
            }
            BGI__DrawTextCells(x - 1, y - 1, cell(x, y), end - x);
            x = end;
        }
}

// ANSI colour index of each CGA colour 0..7.
const int ansi_of[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool terminal() {
    return terminal::output_is_terminal();
}

std::string sequence_of(int attribute) {
    const int fg = attribute & 0x0F, bg = (attribute >> 4) & 0x07;
    // Attribute 0x1E has foreground 14 and background 1, which gives 90 + 3 and 40 + 4, so
    // "0;93;44". The leading 0 clears what an earlier attribute left, such as blinking.
    std::string s = "\x1b[0;" + std::to_string((fg & 8 ? 90 : 30) + ansi_of[fg & 7]) + ";" +
                    std::to_string(40 + ansi_of[bg]);
    if (attribute & 0x80) s += ";5";
    return s + "m";
}

std::string sequence() {
    return sequence_of(current_attribute);
}

bool coloured() {
    // Attribute 0x07 sends no colours, which leaves the terminal's own default ones in use.
    return current_attribute != 0x07;
}

// To the real standard output: while it is taken (stdout_capture), what is
// written to descriptor 1 would come back as the program's own output.
void to_stdout(const char* text, size_t length) {
    stdout_capture::write_real(text, length);
}

void emit(const std::string& s) {
    if (!terminal() || s.empty()) return;
    to_stdout(s.data(), s.size());
}

std::string go(int x, int y) {
    return "\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H";
}

bool full_width() {
    return win.left == 1 && win.right >= columns;
}

// Blanks of the attribute's background from column x to the window's right.
std::string blank_from(int x, int y) {
    // The erase sequences reach to the terminal's edge, so they serve only a window of full width;
    // a narrower one gets spaces, which stop at its right column.
    if (x == 1 && full_width()) return go(x, y) + "\x1b[2K";
    if (full_width()) return go(x, y) + "\x1b[K";
    return go(x, y) + std::string(static_cast<size_t>(win.right - x + 1), ' ');
}

// The cells of a rectangle as the terminal shows them, the terminal's
// cursor left where it was.
std::string draw(int left, int top, int right, int bottom) {
    // The literal is split because a hexadecimal escape would take the digit 7 as part of itself.
    // ESC 7 saves the cursor and ESC 8 at the end brings it back.
    std::string s = "\x1b"
                    "7";
    // No attribute equals -1, so the first cell sends its colours; after that only a change does.
    int shown = -1;
    for (int y = top; y <= bottom; ++y) {
        s += go(left, y);
        for (int x = left; x <= right; ++x) {
            const unsigned char* c = cell(x, y);
            if (c[1] != shown) {
                shown = c[1];
                s += shown == 0x07 ? "\x1b[0m" : sequence_of(shown);
            }
            s += code_page::glyph(c[0]);
        }
    }
    return s + "\x1b[0m\x1b"
               "8";
}

// The window's cells from row y down move up one (delete) or down one
// (insert), a blank row of the attribute coming in.
void shift_cells(int y, bool up) {
    shift_pixels(y, up);
    const size_t width = static_cast<size_t>(win.right - win.left + 1) * 2;
    if (up) {
        for (int row = y; row < win.bottom; ++row)
            memmove(cell(win.left, row), cell(win.left, row + 1), width);
        fill_row(win.left, win.right, win.bottom);
    } else {
        for (int row = win.bottom; row > y; --row)
            memmove(cell(win.left, row), cell(win.left, row - 1), width);
        fill_row(win.left, win.right, y);
    }
}

// The window's lines from row y down move up one (delete) or down one
// (insert), a blank line coming in: whole terminal lines when the window
// is as wide as the screen, its own cells redrawn otherwise.
std::string shift_lines(int y, bool up) {
    // The cells move first, since draw reads the new contents from them.
    shift_cells(y, up);
    if (!full_width()) {
        placed = false;
        return draw(win.left, y, win.right, win.bottom);
    }
    std::string s = coloured() ? sequence() : "";
    // A scrolling region needs at least two lines, so a shift on the bottom line alone is just a
    // blanking.
    if (y == win.bottom) {
        s += blank_from(win.left, y);
    } else {
        // Limits scrolling to rows y to the window's bottom, deletes or inserts a line at y, then
        // lifts the limit. Setting the region moves the terminal's cursor, hence placed is cleared
        // below.
        s += "\x1b[" + std::to_string(y) + ";" + std::to_string(win.bottom) + "r" + go(1, y) +
             (up ? "\x1b[M" : "\x1b[L") + "\x1b[r";
    }
    if (coloured()) s += "\x1b[0m";
    placed = false;
    return s;
}

// The cursor one line down, the window scrolling at its bottom.
std::string line_feed() {
    // Nothing is sent here: with placed cleared, the next character written brings its own
    // position once the cursor is anchored.
    if (cy < win.bottom) {
        ++cy;
        placed = false;
        return "";
    }
    // With _wscroll at 0 the cursor stays on the bottom line and later text overwrites it.
    if (!_wscroll) return "";
    if (anchored) return shift_lines(win.top, true);
    shift_cells(win.top, true); // the terminal scrolls by itself
    return "";
}

// Text memory a program reaches through a far pointer: what it wrote
// there since the last look is taken into the cells and shown, and the
// cells are copied back to it, whenever it calls these functions.
std::array<unsigned char, 0x8000> mapped;
// Comparing with this copy tells the program's own writes from cells that these functions changed.
std::array<unsigned char, 0x8000> mapped_seen; // as last copied back
bool is_mapped = false;

void absorb() {
    if (!is_mapped) return;
    const size_t width = static_cast<size_t>(columns) * 2;
    std::string out;
    for (int y = 1; y <= rows; ++y) {
        const size_t at = (y - 1) * width;
        if (memcmp(&mapped[at], &mapped_seen[at], width) == 0) continue;
        memcpy(&cells[at], &mapped[at], width);
        touch_rect(1, y, columns, y);
        out += draw(1, y, columns, y);
    }
    emit(out);
}

void expose() {
    if (!is_mapped) return;
    // Only the current mode's cells are copied, 4000 bytes for 80 by 25.
    const size_t n = static_cast<size_t>(columns * rows) * 2;
    memcpy(mapped.data(), cells.data(), n);
    memcpy(mapped_seen.data(), cells.data(), n);
}

// Standard output passed on before the screen is taken: the program's own
// text comes first.
struct Drained {
    explicit Drained(bool drain) {
        if (drain) stdout_capture::drain();
    }
};

// The screen's lock, with the mapped memory taken in and copied back and the
// changes drawn in the window.
class Session {
  public:
    explicit Session(bool drain = true) : drained_(drain), lock_(screen_mutex) { absorb(); }
    ~Session() {
        expose();
        draw_changes();
    }

  private:
    Drained drained_;
    std::lock_guard<std::mutex> lock_;
};

} // namespace

unsigned char* memory() {
    {
        Session session;
        if (!is_mapped) {
            // Set after the Session has begun, so the still empty buffer is not taken for the
            // program's text; the Session's end fills it with the cells. The exit call to sync
            // shows writes that no later call would pick up.
            is_mapped = true;
            std::atexit(sync);
        }
    }
    return mapped.data();
}

void sync() {
    // The constructor and destructor do all the work.
    Session session;
}

int attribute() {
    Session session;
    return current_attribute;
}

void set_attribute(int attribute) {
    Session session;
    current_attribute = attribute & 0xFF;
}

std::string colour_sequence() {
    Session session;
    return sequence();
}

// The text's bytes into the cells at the cursor; `out` gets what a terminal
// is sent for them when the cursor is placed, `plain` the text as it
// passes to it otherwise. With `new_lines`, '\n' also returns to the left
// (standard output's text, which DOS wrote with CR LF), and nothing is
// made for a terminal (that text reached it already).
void place(const char* text, size_t length, bool code_page_437, bool new_lines, std::string& out,
           std::string& plain) {
    const bool for_terminal = !new_lines;
    const auto feed = [&out] {
        std::string f = line_feed();
        if (!f.empty() && coloured()) f += sequence();
        out += f;
    };
    const auto put = [&out, &plain, &feed, for_terminal](const std::string& glyph,
                                                         unsigned char byte) {
        cell(cx, cy)[0] = byte;
        cell(cx, cy)[1] = static_cast<unsigned char>(current_attribute);
        touch(cx, cy);
        if (for_terminal) {
            if (anchored && !placed) out += go(cx, cy);
            out += glyph;
            plain += glyph;
        }
        placed = true;
        if (++cx > win.right) {
            cx = win.left;
            feed();
            placed = false;
        }
    };
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n' || c == '\b' || c == '\a') plain += static_cast<char>(c);
        if (c == '\r') {
            cx = win.left;
            placed = false;
        } else if (c == '\n') {
            if (new_lines) cx = win.left;
            feed();
        } else if (c == '\b') {
            if (cx > win.left) {
                --cx;
                placed = false;
            }
        } else if (c == '\a') {
            out += '\a';
        } else if (c == '\t' && (anchored || graphics)) {
            // To the next tab stop of 8, as DOS's console wrote tabs; the
            // graphics screen's cells have no terminal to leave them to.
            do
                put(" ", ' ');
            while ((cx - 1) % 8 != 0 && cx != win.left);
        } else if (c == '\t') {
            plain += '\t';
        } else if (c >= 0x80) {
            // UTF-8 characters pass whole; other bytes are code page 437.
            // Two of its bytes may read as UTF-8 (the corner of ═╗ is CD BB):
            // taken for UTF-8 only when the character is one the screen has.
            const size_t n = code_page::utf8_length(text + i, length - i);
            const std::string character(text + i, n);
            const unsigned char byte = n ? code_page::byte_of(character) : 0;
            if (n && !(n == 2 && byte == '?')) {
                put(character, byte);
                i += n - 1;
            } else {
                put(code_page_437 ? code_page::glyph(c) : std::string(1, static_cast<char>(c)), c);
            }
        } else if ((c < 0x20 || c == 0x7F) && code_page_437) {
            put(code_page::glyph(c), c); // DOS showed a symbol
        } else {
            put(std::string(1, static_cast<char>(c)), c);
        }
    }
}

size_t write(const char* text, size_t length, bool code_page_437) {
    Session session;
    std::string out, plain;
    place(text, length, code_page_437, false, out, plain);
    if (!terminal()) {
        to_stdout(text, length);
        return length;
    }
    if (!anchored) out = plain; // where the terminal's cursor is
    if (coloured()) out = sequence() + out + "\x1b[0m";
    emit(out);
    return length;
}

void feed_output(const char* text, size_t length) {
    Session session(false); // called while the output is being passed on
    if (!graphics) return;
    std::string out, plain;
    place(text, length, true, true, out, plain);
}

void enter_graphics(int screen_columns, int screen_rows) {
    Session session;
    if (!graphics) text_mode = {columns, rows, win, cx, cy};
    columns = std::min(screen_columns, kMaxColumns);
    rows = std::min(screen_rows, kMaxRows);
    win = {1, 1, columns, rows};
    cx = cy = 1;
    for (size_t i = 0; i < cells.size(); i += 2) {
        cells[i] = ' ';
        cells[i + 1] = 0x07;
    }
    dirty.fill(false); // the window starts black, as blank cells are
    pending_scroll.lines = 0;
    graphics = true;
}

void leave_graphics() {
    Session session;
    if (!graphics) return;
    draw_changes();
    graphics = false;
    columns = text_mode.columns;
    rows = text_mode.rows;
    win = text_mode.win;
    cx = text_mode.cx;
    cy = text_mode.cy;
}

bool move_to(int x, int y) {
    Session session;
    // Window coordinates: in a window starting at column 10, x = 1 is screen column 10. A position
    // outside changes nothing.
    if (x < 1 || y < 1 || x > win.right - win.left + 1 || y > win.bottom - win.top + 1)
        return false;
    cx = win.left + x - 1;
    cy = win.top + y - 1;
    anchored = placed = true;
    emit(go(cx, cy));
    return true;
}

int cursor_x() {
    Session session;
    return cx - win.left + 1;
}

int cursor_y() {
    Session session;
    return cy - win.top + 1;
}

void place(int x, int y) {
    // Takes screen coordinates, so the cursor may end up outside the window.
    Session session;
    cx = x < columns ? x : columns;
    cy = y < rows ? y : rows;
    anchored = placed = true;
    emit(go(x, y));
}

bool set_window(int left, int top, int right, int bottom) {
    Session session;
    // The bounds are screen positions, both ends included. A refused window leaves the old one and
    // the cursor alone.
    if (left < 1 || top < 1 || right > columns || bottom > rows || left > right || top > bottom)
        return false;
    win = {left, top, right, bottom};
    cx = left;
    cy = top;
    anchored = placed = true;
    emit(go(cx, cy));
    return true;
}

void set_mode(int mode) {
    {
        Session session;
        // LASTMODE sets the most recent mode again.
        if (mode == LASTMODE) mode = last_mode;
        last_mode = mode;
        columns = mode == BW40 || mode == C40 ? 40 : 80;
        rows = mode == C4350 ? 50 : 25;
        win = {1, 1, columns, rows};
        current_attribute = 0x07;
    }
    // Called after the block has ended its Session, as clear_window takes the same lock.
    clear_window();
}

State state() {
    Session session;
    return {win.left,  win.top, win.right, win.bottom,        current_attribute,
            last_mode, columns, rows,      cx - win.left + 1, cy - win.top + 1};
}

void clear_window() {
    Session session;
    std::string s = coloured() ? sequence() : "";
    // A window covering the screen is cleared by one sequence, a smaller one row by row so that
    // the text around it stays.
    if (win.left == 1 && win.top == 1 && win.right >= columns && win.bottom >= rows) {
        s += "\x1b[2J\x1b[H";
    } else {
        for (int y = win.top; y <= win.bottom; ++y)
            s += blank_from(win.left, y);
        s += go(win.left, win.top);
    }
    if (coloured()) s += "\x1b[0m";
    for (int y = win.top; y <= win.bottom; ++y)
        fill_row(win.left, win.right, y);
    cx = win.left;
    cy = win.top;
    anchored = placed = true;
    emit(s);
}

void clear_screen() {
    Session session;
    // Ignores the window for the blanking, but the cursor still goes to the window's corner.
    for (int y = 1; y <= rows; ++y)
        fill_row(1, columns, y);
    cx = win.left;
    cy = win.top;
    anchored = placed = true;
    emit((coloured() ? sequence() : "") + "\x1b[2J" + (coloured() ? "\x1b[0m" : "") + go(cx, cy));
}

void clear_to_end_of_line() {
    Session session;
    fill_row(cx, win.right, cy);
    // Before anchoring the real cursor may not be at (cx, cy), so the terminal erases from
    // wherever it stands.
    if (!anchored) {
        emit("\x1b[K");
        return;
    }
    std::string s = coloured() ? sequence() : "";
    s += blank_from(cx, cy);
    if (coloured()) s += "\x1b[0m";
    emit(s + go(cx, cy));
    placed = true;
}

void delete_line() {
    Session session;
    // Here too the terminal acts on its own cursor's line, while the cells shift at cy.
    if (!anchored) return shift_cells(cy, true), emit("\x1b[M");
    emit(shift_lines(cy, true) + go(cx, cy));
    placed = true;
}

void insert_line() {
    Session session;
    if (!anchored) return shift_cells(cy, false), emit("\x1b[L");
    emit(shift_lines(cy, false) + go(cx, cy));
    placed = true;
}

bool read_cells(int left, int top, int right, int bottom, unsigned char* out) {
    Session session;
    if (left < 1 || top < 1 || right > columns || bottom > rows || left > right || top > bottom)
        return false;
    // Two bytes per cell, rows without gaps: 10 columns by 2 rows need a buffer of 40 bytes.
    const size_t width = static_cast<size_t>(right - left + 1) * 2;
    for (int y = top; y <= bottom; ++y, out += width)
        memcpy(out, cell(left, y), width);
    return true;
}

bool write_cells(int left, int top, int right, int bottom, const unsigned char* in) {
    Session session;
    if (left < 1 || top < 1 || right > columns || bottom > rows || left > right || top > bottom)
        return false;
    const size_t width = static_cast<size_t>(right - left + 1) * 2;
    for (int y = top; y <= bottom; ++y, in += width)
        memcpy(cell(left, y), in, width);
    touch_rect(left, top, right, bottom);
    emit(draw(left, top, right, bottom));
    return true;
}

unsigned char memory_byte(unsigned offset) {
    Session session;
    return offset < static_cast<unsigned>(columns * rows * 2) ? cells[offset] : 0;
}

void set_memory_byte(unsigned offset, unsigned char value) {
    Session session;
    if (offset >= static_cast<unsigned>(columns * rows * 2)) return;
    cells[offset] = value;
    const int x = static_cast<int>(offset / 2) % columns + 1,
              y = static_cast<int>(offset / 2) / columns + 1;
    touch(x, y);
    emit(draw(x, y, x, y));
}

} // namespace tw::classic::text_screen
