// The colour encoding: colour numbers and RGB values, both ways.
#include "state/color_map.h"
#include "state/dos_palette.h"
#include "window/dos_display.h"
#include "window/window_data.h"

const COLORREF BGI__DefaultColors[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF8080, 0x80FF80, 0xFFFF80, 0x8080FF, 0xFF80FF, 0x00FFFF, 0xFFFFFF,
};

int BGI__ColorFromRGB(COLORREF rgb) {
    for (int i = 0; i < 16; ++i)
        if (BGI__Colors[i] == rgb) return i;
    return static_cast<int>(rgb | BGI__RGB_MARK);
}

extern "C" unsigned int converttorgb(int color) {
    const unsigned int value = static_cast<unsigned int>(color);
    // The DOS display's pages hold colour numbers only: an RGB value is
    // the number that shows nearest it.
    if (value > 15)
        return dos_display() ? BGI__DosPageColor(BGI__DosNearestNumber(value & 0xFFFFFFu))
                             : value & 0xFFFFFFu;
    return BGI__Colors[value];
}

COLORREF BGI__PageBackground(int bk_color) {
    // On the DOS display the background is colour number 0, shown in the
    // background colour through the palette.
    return dos_display() ? BGI__DosPageColor(0) : converttorgb(bk_color);
}

extern "C" int COLOR(int r, int g, int b) {
    const unsigned int v = (static_cast<unsigned int>(r) & 0xFFu) |
                           ((static_cast<unsigned int>(g) & 0xFFu) << 8) |
                           ((static_cast<unsigned int>(b) & 0xFFu) << 16);
    return BGI__ColorFromRGB(v);
}
