#include <algorithm>

#include "state/dash_table.h"
#include "state/page_lock.h"

DashTable CreateUserStyle() {
    return DashTableFromPattern(BGI__GetWindowDataPtr()->line_pattern);
}

void CreateNewPen() {
    CreateNewPen(BGI__GetWindowDataPtr());
}

namespace {

constexpr DWORD kPenStyle = PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL;

} // namespace

// The settings are read under the lock, so that the pens match the settings
// a concurrent setter left behind. The pages take the pen as they are next
// drawn on.
void CreateNewPen(WindowData* wd) {
    SettingsLock lock(wd);
    if (!lock.held()) return;
    const COLORREF color = converttorgb(wd->draw_color);
    const DashTable dashes = DashTableForStyle(wd->line_style, wd->line_pattern);
    const DWORD width = static_cast<DWORD>(wd->line_thickness);
    if (wd->pens_made && wd->pen_color == color && wd->pen_width == width &&
        wd->pen_dashes[0] == dashes.count &&
        std::equal(dashes.lengths, dashes.lengths + dashes.count, wd->pen_dashes + 1))
        return; // the pages hold or are to take this pen already
    wd->pens_made = true;
    wd->pen_color = color;
    wd->pen_width = width;
    wd->pen_dashes[0] = dashes.count;
    std::copy(dashes.lengths, dashes.lengths + dashes.count, wd->pen_dashes + 1);
    ++wd->pen_wanted;
}

void BGI__TakeWantedPen(WindowData* wd, int page) {
    wd->page_pen[page] = wd->pen_wanted;
    LOGBRUSH brush = {};
    brush.lbStyle = BS_SOLID;
    brush.lbColor = wd->pen_color;
    HPEN pen =
        ExtCreatePen(kPenStyle, wd->pen_width, &brush, wd->pen_dashes[0], wd->pen_dashes + 1);
    DeleteObject(SelectObject(wd->page_dc[page], pen));
}

HPEN CreateThinPen(WindowData* wd) {
    LOGBRUSH brush = {};
    brush.lbStyle = BS_SOLID;
    brush.lbColor = converttorgb(wd->draw_color);
    const DashTable dashes = DashTableForStyle(wd->line_style, wd->line_pattern);
    return ExtCreatePen(kPenStyle, 1, &brush, dashes.count, dashes.lengths);
}

HPEN CreateSolidPen(WindowData* wd) {
    LOGBRUSH brush = {};
    brush.lbStyle = BS_SOLID;
    brush.lbColor = converttorgb(wd->draw_color);
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL,
                        static_cast<DWORD>(wd->line_thickness), &brush, 0, NULL);
}

extern "C" void setlinestyle(int linestyle, unsigned upattern, int thickness) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    wd->line_style = linestyle;
    wd->line_pattern = upattern;
    wd->line_thickness = thickness;
    CreateNewPen(wd);
}

extern "C" void getlinesettings(struct linesettingstype* lineinfo) {
    WindowData* wd = BGI__GetWindowDataPtr();
    if (lineinfo == NULL) return;
    SettingsLock lock(wd); // the three as one setlinestyle left them
    lineinfo->linestyle = wd->line_style;
    lineinfo->upattern = wd->line_pattern;
    lineinfo->thickness = wd->line_thickness;
}

// All four pages, like the other drawing settings: a program that sets the
// mode once and then draws on alternating pages draws every page that way.
extern "C" void setwritemode(int mode) {
    if (mode != COPY_PUT && mode != XOR_PUT) return;
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    if (!lock.held()) return;
    for (HDC dc : wd->page_dc)
        SetROP2(dc, mode == XOR_PUT ? R2_XORPEN : R2_COPYPEN);
}
