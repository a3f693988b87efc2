// The classic palette calls on true-colour pages. Each colour number holds
// an EGA colour code; changing it rewrites the number's entry in
// BGI__Colors, so every later use of the number draws in the new colour.
// The DOS display keeps its palette apart (dos_palette.h): a change there
// recolours what is drawn.
#include "state/color_map.h"
#include "state/dos_palette.h"
#include "window/dos_display.h"
#include "window/window_data.h"

namespace {

const palettetype default_palette = {16, {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}};
// Returned by getdefaultpalette; programs may write through the pointer.
palettetype default_copy = default_palette;
palettetype current = default_palette;

bool valid_number(int colornum) {
    return colornum >= 0 && colornum < 16;
}

// The colour of an EGA code: the codes of the default palette give the
// table's own colours, others their rgbRGB bits (high bits 2/3, low 1/3).
COLORREF ega_color(int code) {
    for (int i = 0; i < 16; ++i)
        if (default_palette.colors[i] == code) return BGI__DefaultColors[i];
    const auto level = [code](int high, int low) -> COLORREF {
        return ((code >> high) & 1 ? 0xAA : 0) + ((code >> low) & 1 ? 0x55 : 0);
    };
    return level(2, 5) | (level(1, 4) << 8) | (level(0, 3) << 16);
}

// The current window's pen, text and fill follow the changed colours.
void reapply_window_colors() {
    if (BGI__CurrentWindowNumber() < 0) return;
    setcolor(getcolor());
    setbkcolor(getbkcolor());
    fillsettingstype fill;
    getfillsettings(&fill);
    if (fill.pattern != USER_FILL) setfillstyle(fill.pattern, fill.color);
}

void set_entry(int colornum, int code) {
    current.colors[colornum] = static_cast<signed char>(code);
    BGI__Colors[colornum] = ega_color(code);
}

// Turbo C refused a palette call with a number or colour out of range as a
// whole, with grError; so does the DOS display (a window must be open).
void refuse_on_dos() {
    if (BGI__CurrentWindow >= 0) BGI__GetWindowDataPtr()->error_code = grError;
}

} // namespace

extern "C" void getpalette(palettetype* palette) {
    if (palette == NULL) return;
    palette->size = 16;
    if (dos_display()) {
        BGI__DosPaletteRegisters(palette->colors);
        return;
    }
    for (int i = 0; i < 16; ++i) {
        // graphdefaults restores the table: an entry back at its default
        // colour has its default code again.
        const bool reset = BGI__Colors[i] == BGI__DefaultColors[i];
        palette->colors[i] = reset ? default_palette.colors[i] : current.colors[i];
    }
}

extern "C" palettetype* getdefaultpalette(void) {
    default_copy = default_palette;
    return &default_copy;
}

extern "C" int getpalettesize(void) {
    return 16;
}

extern "C" void setpalette(int colornum, int color) {
    if (!valid_number(colornum) || color < 0 || color > 63) {
        if (dos_display()) refuse_on_dos();
        return;
    }
    if (dos_display()) {
        BGI__DosPaletteSetRegister(colornum, color);
        BGI__DosPaletteShow();
        return;
    }
    set_entry(colornum, color);
    reapply_window_colors();
}

extern "C" void setallpalette(const palettetype* palette) {
    if (palette == NULL) return;
    const int size = palette->size < 16 ? palette->size : 16;
    if (dos_display()) {
        for (int i = 0; i < size; ++i)
            if (palette->colors[i] < -1 || palette->colors[i] > 63) return refuse_on_dos();
        BGI__DosPaletteSetRegisters(palette->colors, size);
        BGI__DosPaletteShow();
        return;
    }
    for (int i = 0; i < size; ++i) {
        const int code = palette->colors[i];
        if (code >= 0 && code <= 63) set_entry(i, code);
    }
    reapply_window_colors();
}

// `colornum` is a palette code, as getpalette reports it: every colour
// number holding that code takes the colour.
extern "C" void setrgbpalette(int colornum, int red, int green, int blue) {
    const auto component = [](int v) { return v >= 0 && v <= 255; };
    if (colornum < 0 || colornum > 63 || !component(red) || !component(green) || !component(blue))
        return;
    if (dos_display()) {
        BGI__DosPaletteSetCodeColor(colornum, static_cast<COLORREF>(RGB(red, green, blue)));
        BGI__DosPaletteShow();
        return;
    }
    palettetype now;
    getpalette(&now);
    bool changed = false;
    for (int i = 0; i < 16; ++i) {
        if (now.colors[i] != colornum) continue;
        current.colors[i] = now.colors[i];
        BGI__Colors[i] = static_cast<COLORREF>(red | (green << 8) | (blue << 16));
        changed = true;
    }
    if (changed) reapply_window_colors();
}
