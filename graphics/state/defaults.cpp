#include "state/color_map.h"
#include "state/dos_palette.h"
#include "state/page_lock.h"
#include "window/dos_display.h"

extern "C" void graphdefaults(void) {
    WindowData* wd = BGI__GetWindowDataPtr();
    // Turbo C's whole-screen viewport ends at getmaxx, getmaxy.
    const bool dos = dos_display();
    setviewport(0, 0, wd->width - (dos ? 1 : 0), wd->height - (dos ? 1 : 0), 0);

    // Entries that already hold their default are not written again: mouse
    // handlers of other windows may be reading the table meanwhile.
    // On the DOS display the table holds the colour numbers that pages
    // hold, and the palette they are shown through returns to its default.
    for (int i = 0; i < 16; ++i) {
        const COLORREF c = dos ? BGI__DosPageColor(i) : BGI__DefaultColors[i];
        if (BGI__Colors[i] != c) BGI__Colors[i] = c;
    }
    if (dos) BGI__DosPaletteReset(wd->cga_palette);
    wd->mouse_x = 0;
    wd->mouse_y = 0;
    wd->refreshing = true;

    setbkcolor(BLACK);

    SettingsLock lock(wd);
    wd->fill_style = SOLID_FILL;
    wd->draw_color = WHITE;
    wd->fill_color = WHITE;
    wd->pens_made = false;
    wd->brushes_made = false;
    // The stock pen and brush until the next setters.
    for (int page = 0; page < 4; ++page) {
        wd->page_pen[page] = wd->pen_wanted;
        wd->page_brush[page] = wd->brush_wanted;
    }
    if (lock.held())
        for (HDC dc : wd->page_dc) {
            DeleteObject(SelectObject(dc, GetStockObject(WHITE_PEN)));
            DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
            SetTextColor(dc, converttorgb(WHITE));
        }
    wd->user_mult_x = 1;
    wd->user_div_x = 1;
    wd->user_mult_y = 1;
    wd->user_div_y = 1;
    wd->text_horiz = LEFT_TEXT;
    wd->text_vert = TOP_TEXT;
    wd->text_align = 2;
    wd->text_font = DEFAULT_FONT;
    wd->text_direction = HORIZ_DIR;
    wd->text_charsize = 1;
    wd->error_code = grOk;
    wd->line_style = SOLID_LINE;
    wd->line_thickness = NORM_WIDTH;
    wd->active_page = wd->double_buffered ? 1 : 0;
    wd->visual_page = 0;
    BGI__ShowPages(wd);
    wd->aspect_x = 10000;
    wd->aspect_y = 10000;
}
