// BGI text output and measurement on the current window's active page.
#include <algorithm>
#include <climits>
#include <cstring>

#include "graphics.h"
#include "state/page_lock.h"
#include "draw/refresh_rect.h"
#include "text/text_align.h"
#include "window/window_data.h"

namespace {

int length_of(const char* text) {
    const size_t n = std::strlen(text);
    return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// A box (logical coordinates) that holds every pixel of `text` drawn from
// the reference point (x, y), whatever its justification: the text's length
// and its cell's height either side of the point, along and across its
// direction, with a glyph's overhang beyond the cell on every side.
RECT TextBox(HDC dc, const WindowData& wd, int x, int y, const char* text, int n) {
    SIZE size{0, 0};
    TEXTMETRICA tm{};
    GetTextExtentPoint32A(dc, text, n, &size);
    GetTextMetricsA(dc, &tm);
    const int64_t overhang = int64_t{tm.tmHeight} + tm.tmMaxCharWidth;
    int64_t along = size.cx + overhang, across = std::max<int64_t>(size.cy, tm.tmHeight) + overhang;
    int64_t rx = along, ry = across;
    if (wd.text_direction % 2 != 0) std::swap(rx, ry);
    return SaturatedRect(x - rx, y - ry, x + rx + 1, y + ry + 1);
}

// Draws `text` in update-position state `state`, at (x, y) unless the pages
// then use the current position. A null text draws nothing. The refresh asks
// for the text's box together with what is left unmarked of the shown page:
// the screen then shows all of it, as a whole-window refresh would.
void DrawText(int state, int x, int y, const char* text) {
    WindowData* wd = BGI__GetWindowDataPtr();
    if (!text) return;
    PageLock lock;
    if (!lock.held()) return;
    EnsureTextAlignState(*wd, state);
    const int n = length_of(text);
    // Text on a page the screen does not show needs no box: NULL stands for
    // all of the page should that change meanwhile.
    const int page = wd->active_page;
    RECT box;
    RECT* mark = NULL;
    if (page == wd->visual_page || page == wd->marked_page) {
        POINT at = {x, y};
        if (state == 1) GetCurrentPositionEx(lock.dc(), &at);
        box = TextBox(lock.dc(), *wd, at.x, at.y, text, n);
        mark = &box;
    }
    TextOutA(lock.dc(), x, y, text, n);
    lock.show_text_and_release(mark);
}

SIZE Measure(const char* text) {
    SIZE size{0, 0};
    BGI__GetWindowDataPtr();
    if (!text) return size;
    PageLock lock;
    if (lock.held() && !GetTextExtentPoint32A(lock.dc(), text, length_of(text), &size))
        size = SIZE{0, 0};
    return size;
}

} // namespace

extern "C" void outtext(const char* text) {
    DrawText(1, 0, 0, text);
}

extern "C" void outtextxy(int x, int y, const char* text) {
    DrawText(0, x, y, text);
}

extern "C" int textwidth(const char* text) {
    return Measure(text).cx;
}

extern "C" int textheight(const char* text) {
    return Measure(text).cy;
}
