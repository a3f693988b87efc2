// Interrupt 0x10, the video BIOS, on conio's text screen: text modes, the
// cursor, characters with their attributes and scrolling; pixels on the
// current graphics window.
#include <vector>

#include "conio.h"
#include "graphics.h"
#include "interrupts.h"
#include "text_screen.h"

namespace screen = tw::classic::text_screen;

namespace {

// The cursor on the screen, counted from 0 as the BIOS counts.
void cursor(int* column, int* row) {
    const screen::State s = screen::state();
    *column = s.left + s.x - 2;
    *row = s.top + s.y - 2;
}

// The rows of a rectangle (screen columns and rows from 1) move up or down
// by `lines`, blanks of `attribute` coming in; 0 lines blanks it all.
void scroll(int left, int top, int right, int bottom, int lines, bool up, unsigned char attribute) {
    const screen::State s = screen::state();
    if (right > s.width) right = s.width;
    if (bottom > s.height) bottom = s.height;
    if (left < 1 || top < 1 || left > right || top > bottom) return;
    const size_t w = static_cast<size_t>(right - left + 1) * 2;
    const int h = bottom - top + 1;
    if (lines == 0 || lines > h) lines = h;
    std::vector<unsigned char> was(w * h), now(w * h);
    screen::read_cells(left, top, right, bottom, was.data());
    for (size_t i = 0; i < now.size(); i += 2) {
        now[i] = ' ';
        now[i + 1] = attribute;
    }
    for (int row = 0; row < h; ++row) {
        const int from = up ? row + lines : row - lines;
        if (from >= 0 && from < h)
            std::copy(was.begin() + from * w, was.begin() + (from + 1) * w, now.begin() + row * w);
    }
    screen::write_cells(left, top, right, bottom, now.data());
}

// `count` cells from the cursor on, row after row, get the character and,
// when `attribute` is not negative, the attribute; the cursor stays.
void repeat(unsigned char c, int attribute, int count) {
    const screen::State s = screen::state();
    int column, row;
    cursor(&column, &row);
    while (count > 0 && row < s.height) {
        const int n = count < s.width - column ? count : s.width - column;
        std::vector<unsigned char> cells(static_cast<size_t>(n) * 2);
        screen::read_cells(column + 1, row + 1, column + n, row + 1, cells.data());
        for (int i = 0; i < n; ++i) {
            cells[i * 2] = c;
            if (attribute >= 0) cells[i * 2 + 1] = static_cast<unsigned char>(attribute);
        }
        screen::write_cells(column + 1, row + 1, column + n, row + 1, cells.data());
        count -= n;
        column = 0;
        ++row;
    }
}

} // namespace

namespace tw::classic {

bool video_service(union REGS* r) {
    int column, row;
    switch (r->h.ah) {
    case 0x00: { // text modes; the graphics modes are initgraph's
        const int mode = r->h.al & 0x7F;
        if (mode <= 3 || mode == 7) screen::set_mode(mode);
        break;
    }
    case 0x01: // bit 5 of the start line hides the cursor
        _setcursortype((r->h.ch & 0x20) ? _NOCURSOR : _NORMALCURSOR);
        break;
    case 0x02:
        screen::place(r->h.dl + 1, r->h.dh + 1);
        break;
    case 0x03:
        cursor(&column, &row);
        r->h.dl = static_cast<unsigned char>(column);
        r->h.dh = static_cast<unsigned char>(row);
        r->x.cx = 0x0607;
        break;
    case 0x06:
    case 0x07:
        scroll(r->h.cl + 1, r->h.ch + 1, r->h.dl + 1, r->h.dh + 1, r->h.al, r->h.ah == 0x06,
               r->h.bh);
        break;
    case 0x08: {
        cursor(&column, &row);
        unsigned char cell[2] = {' ', 0x07};
        screen::read_cells(column + 1, row + 1, column + 1, row + 1, cell);
        r->h.al = cell[0];
        r->h.ah = cell[1];
        break;
    }
    case 0x09:
    case 0x0A:
        repeat(r->h.al, r->h.ah == 0x09 ? r->h.bl : -1, r->x.cx);
        break;
    case 0x0C:
        if (getcurrentwindow() >= 0) putpixel(r->x.cx, r->x.dx, r->h.al);
        break;
    case 0x0D:
        if (getcurrentwindow() >= 0)
            r->h.al = static_cast<unsigned char>(getpixel(r->x.cx, r->x.dx));
        break;
    case 0x0E: { // in the attribute of the cell written
        cursor(&column, &row);
        unsigned char cell[2] = {' ', 0x07};
        screen::read_cells(column + 1, row + 1, column + 1, row + 1, cell);
        const int attribute = screen::attribute();
        screen::set_attribute(cell[1]);
        const char c = static_cast<char>(r->h.al);
        screen::write(&c, 1);
        screen::set_attribute(attribute);
        break;
    }
    case 0x0F: {
        const screen::State s = screen::state();
        r->h.al = static_cast<unsigned char>(getcurrentwindow() >= 0 ? 0x12 : s.mode);
        r->h.ah = static_cast<unsigned char>(s.width);
        r->h.bh = 0;
        break;
    }
    default:
        return false;
    }
    return true;
}

} // namespace tw::classic
