#include "draw/draw_frame.h"
#include "draw/refresh_rect.h"
#include "state/color_map.h"
#include "state/dos_palette.h"
#include "window/dos_display.h"

extern "C" void putpixel(int x, int y, int color) {
    DrawFrame frame;
    const COLORREF c = converttorgb(color);
    if (!frame) return;
    SetPixelV(frame.dc(), x, y, c);
    frame.Refresh(CornerRect(x, y, x, y));
}

extern "C" int getpixel(int x, int y) {
    DrawFrame frame;
    if (!frame) return -1;
    const COLORREF value = GetPixel(frame.dc(), x, y);
    frame.Release();
    if (value == CLR_INVALID) return -1;
    if (dos_display()) return BGI__DosColorNumber(value);
    return BGI__ColorFromRGB(value);
}

extern "C" int getdisplaycolor(int color) {
    const int old = getpixel(0, 0);
    putpixel(0, 0, color);
    const int result = getpixel(0, 0);
    putpixel(0, 0, old);
    return result;
}
