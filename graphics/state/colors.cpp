// The colour settings: the drawing and background colours.
#include "state/color_map.h"
#include "state/dash_table.h"
#include "state/dos_palette.h"
#include "state/page_lock.h"
#include "window/dos_display.h"

extern "C" void setcolor(int color) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    wd->draw_color = color;
    if (!lock.held()) return;
    const COLORREF c = converttorgb(color);
    for (HDC dc : wd->page_dc)
        SetTextColor(dc, c);
    CreateNewPen(wd);
}

extern "C" int getcolor(void) {
    return BGI__GetWindowDataPtr()->draw_color;
}

extern "C" void setbkcolor(int color) {
    WindowData* wd = BGI__GetWindowDataPtr();
    const bool dos = dos_display();
    if (dos && (color < 0 || color > 15)) return;
    {
        // The page lock, unlike the other settings': on the DOS display the
        // background is a colour of the palette the screen shows, so the
        // change waits for a paint of the page in progress to end.
        PageLock lock(wd);
        wd->bk_color = color;
        const COLORREF c = BGI__PageBackground(color);
        if (lock.held())
            for (HDC dc : wd->page_dc)
                SetBkColor(dc, c);
    }
    if (dos) {
        BGI__DosPaletteSetBackground(color);
        BGI__DosPaletteShow();
    }
}

extern "C" int getbkcolor(void) {
    return BGI__GetWindowDataPtr()->bk_color;
}

// The DOS display's CGA modes have four colours or two, as on DOS.
extern "C" int getmaxcolor(void) {
    if (!dos_display()) return 15;
    const int cga = BGI__GetWindowDataPtr()->cga_palette;
    return cga < 0 ? 15 : cga == 4 ? 1 : 3;
}
