#include "state/dash_table.h"
#include "state/page_lock.h"

DashTable CreateUserStyle() {
    return DashTableFromPattern(BGI__GetWindowDataPtr()->line_pattern);
}

void CreateNewPen() {
    WindowData* wd = BGI__GetWindowDataPtr();
    LOGBRUSH brush = {};
    brush.lbStyle = BS_SOLID;
    brush.lbColor = converttorgb(wd->draw_color);
    const DashTable dashes = DashTableForStyle(wd->line_style, wd->line_pattern);
    const DWORD style = PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL;

    PageLock lock;
    if (!lock.held()) return;
    for (HDC dc : wd->page_dc) {
        HPEN pen = ExtCreatePen(style, static_cast<DWORD>(wd->line_thickness), &brush, dashes.count,
                                dashes.lengths);
        DeleteObject(SelectObject(dc, pen));
    }
}

extern "C" void setlinestyle(int linestyle, unsigned upattern, int thickness) {
    WindowData* wd = BGI__GetWindowDataPtr();
    wd->line_style = linestyle;
    wd->line_pattern = upattern;
    wd->line_thickness = thickness;
    CreateNewPen();
}

extern "C" void getlinesettings(struct linesettingstype* lineinfo) {
    WindowData* wd = BGI__GetWindowDataPtr();
    if (lineinfo == NULL) return;
    lineinfo->linestyle = wd->line_style;
    lineinfo->upattern = wd->line_pattern;
    lineinfo->thickness = wd->line_thickness;
}

extern "C" void setwritemode(int mode) {
    PageLock lock;
    if (!lock.held()) return;
    if (mode == COPY_PUT)
        SetROP2(lock.dc(), R2_COPYPEN);
    else if (mode == XOR_PUT)
        SetROP2(lock.dc(), R2_XORPEN);
}
