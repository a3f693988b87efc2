// conio.h: gettext, puttext and movetext over the text screen's cells.
#include <vector>

#include "conio.h"
#include "text_screen.h"

namespace screen = tw::classic::text_screen;

extern "C" {

int BGI__ConsoleGettext(int left, int top, int right, int bottom, void* destin) {
    if (destin == NULL) return 0;
    return screen::read_cells(left, top, right, bottom, static_cast<unsigned char*>(destin));
}

int puttext(int left, int top, int right, int bottom, const void* source) {
    if (source == NULL) return 0;
    return screen::write_cells(left, top, right, bottom, static_cast<const unsigned char*>(source));
}

// Copies through a buffer, reading the whole source before writing, so overlapping rectangles come
// out right.
int movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
    const screen::State s = screen::state();
    const auto inside = [&s](int x, int y) {
        return x >= 1 && y >= 1 && x <= s.width && y <= s.height;
    };
    // Both rectangles are checked before anything is written. On a screen 80 wide, moving columns
    // 1 to 40 to column 50 would end at 89, so it returns 0 and leaves the screen as it was.
    if (!inside(left, top) || !inside(right, bottom) || left > right || top > bottom ||
        !inside(destleft, desttop) || !inside(destleft + (right - left), desttop + (bottom - top)))
        return 0;
    // Each cell takes two bytes, so a full 80 by 25 screen needs 4000.
    std::vector<unsigned char> cells(static_cast<size_t>(right - left + 1) * (bottom - top + 1) *
                                     2);
    return screen::read_cells(left, top, right, bottom, cells.data()) &&
           screen::write_cells(destleft, desttop, destleft + (right - left),
                               desttop + (bottom - top), cells.data());
}

} // extern "C"
