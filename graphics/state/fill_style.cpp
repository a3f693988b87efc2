#include <cstring>

#include "state/color_map.h"
#include "state/fill_table.h"
#include "state/page_lock.h"

namespace {

// An 8 x 8 one-bit bitmap; each row is 16 bits (the platform's row
// alignment): the pixel byte, then `padding`.
HBITMAP CreatePatternBitmap(const unsigned char rows[8], unsigned char padding) {
    unsigned char bits[16];
    for (int i = 0; i < 8; ++i) {
        bits[2 * i] = rows[i];
        bits[2 * i + 1] = padding;
    }
    return CreateBitmap(8, 8, 1, 1, bits);
}

HBRUSH CreateStyleBrush(const FillStyleBrush& kind, COLORREF color, COLORREF background) {
    switch (kind.kind) {
    case FillBrushKind::Background:
        return CreateSolidBrush(background);
    case FillBrushKind::Solid:
        return CreateSolidBrush(color);
    case FillBrushKind::Hatch:
        return CreateHatchBrush(kind.hatch, color);
    case FillBrushKind::Pattern: {
        HBITMAP bitmap = CreatePatternBitmap(kind.rows, 0xFF);
        HBRUSH brush = CreatePatternBrush(bitmap);
        // A pattern brush keeps its own copy of the bitmap.
        DeleteObject(bitmap);
        return brush;
    }
    }
    return NULL;
}

} // namespace

// Every page gets the brush, as with setfillpattern: a double-buffered
// program that sets its fill once fills both of its pages with it. Each
// page makes it when a figure is next drawn on it.
extern "C" void setfillstyle(int pattern, int color) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    const COLORREF c = converttorgb(color);
    if (static_cast<unsigned int>(pattern) > USER_FILL) {
        wd->error_code = grError;
        return;
    }
    if (pattern == USER_FILL || !lock.held()) return;
    const COLORREF background = BGI__PageBackground(wd->bk_color);
    wd->fill_color = color;
    wd->fill_style = pattern;
    if (wd->brushes_made && wd->brush_style == pattern && wd->brush_color == c &&
        wd->brush_background == background)
        return; // the pages hold these brushes already
    wd->brushes_made = true;
    wd->brush_style = pattern;
    wd->brush_color = c;
    wd->brush_background = background;
    ++wd->brush_wanted; // the pages take it as they are drawn on
}

void BGI__TakeWantedBrush(WindowData* wd, int page) {
    wd->page_brush[page] = wd->brush_wanted;
    DeleteObject(
        SelectObject(wd->page_dc[page], CreateStyleBrush(FillStyleBrushes[wd->brush_style],
                                                         wd->brush_color, wd->brush_background)));
}

extern "C" void setfillpattern(char* upattern, int color) {
    WindowData* wd = BGI__GetWindowDataPtr();
    if (upattern == NULL) {
        wd->error_code = grError;
        return;
    }
    unsigned char rows[8];
    for (int i = 0; i < 8; ++i)
        rows[i] = static_cast<unsigned char>(~upattern[i]);
    HBITMAP bitmap = CreatePatternBitmap(rows, 0x00);
    {
        SettingsLock lock(wd);
        std::memcpy(wd->fill_pattern, upattern, 8);
        wd->fill_style = USER_FILL;
        wd->fill_color = color;
        wd->brushes_made = false;
        for (unsigned& brush : wd->page_brush)
            brush = wd->brush_wanted; // no brush of setfillstyle's is to come
        if (lock.held())
            for (HDC dc : wd->page_dc)
                DeleteObject(SelectObject(dc, CreatePatternBrush(bitmap)));
    }
    DeleteObject(bitmap);
}

extern "C" void getfillsettings(struct fillsettingstype* fillinfo) {
    WindowData* wd = BGI__GetWindowDataPtr();
    if (fillinfo == NULL) return;
    SettingsLock lock(wd); // style and colour as one setter left them
    fillinfo->pattern = wd->fill_style;
    fillinfo->color = wd->fill_color;
}

extern "C" void getfillpattern(char* pattern) {
    WindowData* wd = BGI__GetWindowDataPtr();
    if (pattern == NULL) return;
    SettingsLock lock(wd);
    std::memcpy(pattern, wd->fill_pattern, 8);
}
