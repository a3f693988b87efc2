// BGI text settings: fonts, sizes, user factors and justification, applied to
// all four pages of the current window.
#include <algorithm>
#include <array>
#include <cmath>
#include <climits>
#include <cstdint>

#include "graphics.h"
#include "state/page_lock.h"
#include "text/text_align.h"
#include "window/window_data.h"

namespace {

struct CharSize {
    int32_t width, height;
};

constexpr int font_count = 11;
constexpr int size_count = 11;

static const char* const font_name[16] = {
    "Console",     "Times New Roman", "Small Fonts",      "MS Sans Serif",
    "Arial",       "Script",          "Times New Roman",  "Script",
    "Courier New", "Times New Roman", "Courier New Bold",
};

static const int font_family[16] = {
    FIXED_PITCH | FF_DONTCARE,    VARIABLE_PITCH | FF_ROMAN,    VARIABLE_PITCH | FF_MODERN,
    VARIABLE_PITCH | FF_DONTCARE, VARIABLE_PITCH | FF_SWISS,    VARIABLE_PITCH | FF_SCRIPT,
    VARIABLE_PITCH | FF_DONTCARE, VARIABLE_PITCH | FF_SCRIPT,   VARIABLE_PITCH | FF_DONTCARE,
    VARIABLE_PITCH | FF_DONTCARE, VARIABLE_PITCH | FF_DONTCARE,
};

static const int font_weight[16] = {700, 400, 400, 400, 400, 400, 400, 400, 400, 400, 700};

// One row of font_metrics: (width, height) per size index 0..10.
using MetricsRow = std::array<CharSize, size_count>;
// clang-format off
constexpr MetricsRow default_row{{{0, 0}, {8, 8}, {16, 16}, {24, 24}, {32, 32}, {40, 40},
                                  {48, 48}, {56, 56}, {64, 64}, {72, 72}, {80, 80}}};
constexpr MetricsRow triplex_row{{{0, 0}, {13, 18}, {14, 20}, {16, 23}, {22, 31}, {29, 41},
                                  {36, 51}, {44, 62}, {55, 77}, {66, 93}, {88, 124}}};
constexpr MetricsRow small_row{{{0, 0}, {3, 5}, {4, 6}, {4, 6}, {6, 9}, {8, 12}, {10, 15},
                                {12, 18}, {15, 22}, {18, 27}, {24, 36}}};
constexpr MetricsRow sans_row{{{0, 0}, {11, 19}, {12, 21}, {14, 24}, {19, 32}, {25, 42},
                               {31, 53}, {38, 64}, {47, 80}, {57, 96}, {76, 128}}};
constexpr MetricsRow gothic_row{{{0, 0}, {13, 19}, {14, 21}, {16, 24}, {22, 32}, {29, 42},
                                 {36, 53}, {44, 64}, {55, 80}, {66, 96}, {88, 128}}};
// clang-format on

static constexpr std::array<MetricsRow, font_count> font_metrics{
    default_row, triplex_row, small_row, sans_row, gothic_row, sans_row,
    sans_row,    triplex_row, sans_row,  sans_row, sans_row,
};

static const UINT horiz_align[3] = {TA_LEFT, TA_CENTER, TA_RIGHT};
static const UINT vert_align[3] = {TA_BOTTOM, TA_BASELINE, TA_TOP};

UINT horiz_flag(int j) {
    return j >= 0 && j < 3 ? horiz_align[j] : horiz_align[LEFT_TEXT];
}
UINT vert_flag(int j) {
    return j >= 0 && j < 3 ? vert_align[j] : vert_align[TOP_TEXT];
}

// A user factor as a real quotient; a zero divisor leaves the size alone and
// signs are dropped (a negative size means nothing to a BGI program).
double user_factor(int mult, int div) {
    if (div == 0) return 1.0;
    return std::fabs(static_cast<double>(mult) / static_cast<double>(div));
}

// Truncates toward zero, saturating at the int range.
int scaled(double factor, int32_t value) {
    const double v = std::trunc(factor * value);
    return v >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(v);
}

// Builds the window's font from its text settings and selects it into the
// four pages; the fonts it replaces are deleted, since no page holds them
// any more. Fonts outside the table use DEFAULT_FONT, sizes above 10 the
// cells that follow the font's row, and negative sizes 1. The caller holds
// the window's lock.
void BuildAndApplyFont(WindowData& wd) {
    const int asked = wd.text_font;
    const int font = asked >= 0 && asked < font_count ? asked : DEFAULT_FONT;
    int size = wd.text_charsize;
    double fx = 1.0, fy = 1.0;
    if (size == USER_CHAR_SIZE) {
        size = font == DEFAULT_FONT ? 0 : 4;
        fx = user_factor(wd.user_mult_x, wd.user_div_x);
        fy = user_factor(wd.user_mult_y, wd.user_div_y);
    } else if (size < 0) {
        size = 1;
    }
    // Sizes past 10 read on along the table, row after row, as the programs
    // laid out for them expect; past its last cell, the last cell.
    const int cell_index = static_cast<int>(std::min<long long>(
        static_cast<long long>(font) * size_count + size, font_count * size_count - 1));
    const CharSize cell = font_metrics[cell_index / size_count][cell_index % size_count];
    const int direction = wd.text_direction;
    const int turns = static_cast<int>(((direction % 4) + 4) % 4);
    const int height = scaled(fy, cell.height), width = scaled(fx, cell.width);
    const int orientation = direction % 2 != 0 ? 900 : 0;
    const std::array<int, 5> key = {font, height, width, turns * 900, orientation};
    if (wd.font_made && wd.font_key == key) return; // the pages hold this font already
    HFONT hfont =
        CreateFontA(height, width, turns * 900, orientation, font_weight[font], FALSE, FALSE, FALSE,
                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    static_cast<DWORD>(font_family[font]), font_name[font]);
    if (!hfont) return;
    HGDIOBJ replaced[4] = {};
    for (int page = 0; page < 4; ++page)
        replaced[page] = SelectObject(wd.page_dc[page], hfont);
    if (std::count(replaced, replaced + 4, nullptr) == 4) {
        DeleteObject(hfont); // no page took it
        return;
    }
    wd.font_made = true;
    wd.font_key = key;
    for (int page = 0; page < 4; ++page) {
        HGDIOBJ old = replaced[page];
        if (!old || old == hfont) continue;
        if (std::find(replaced, replaced + page, old) != replaced + page) continue;
        DeleteObject(old);
    }
}

} // namespace

UINT TextAlignFlags(const WindowData& wd) {
    if (wd.text_direction == HORIZ_DIR) return horiz_flag(wd.text_horiz) | vert_flag(wd.text_vert);
    return horiz_flag(wd.text_vert) | vert_flag(wd.text_horiz);
}

void ApplyTextAlign(const WindowData& wd, bool update_cp) {
    const UINT flags = TextAlignFlags(wd) | (update_cp ? TA_UPDATECP : 0);
    for (HDC dc : wd.page_dc)
        SetTextAlign(dc, flags);
}

void EnsureTextAlignState(WindowData& wd, int state) {
    if (wd.text_align == state) return;
    wd.text_align = state;
    ApplyTextAlign(wd, state == 1);
}

// The settings change under the lock, so that text drawn meanwhile uses
// either the old settings or the new ones, never a mix.
extern "C" void settextstyle(int font, int direction, int charsize) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    wd->text_font = font;
    wd->text_direction = direction;
    wd->text_charsize = charsize;
    if (lock.held()) BuildAndApplyFont(*wd);
}

extern "C" void setusercharsize(int multx, int divx, int multy, int divy) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    wd->user_mult_x = multx;
    wd->user_div_x = divx;
    wd->user_mult_y = multy;
    wd->user_div_y = divy;
    if (lock.held()) BuildAndApplyFont(*wd);
}

extern "C" void settextjustify(int horiz, int vert) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    wd->text_horiz = horiz;
    wd->text_vert = vert;
    if (lock.held()) ApplyTextAlign(*wd, wd->text_align == 1);
}

extern "C" void gettextsettings(textsettingstype* settings) {
    WindowData* wd = BGI__GetWindowDataPtr();
    if (!settings) return;
    SettingsLock lock(wd); // the settings as one setter left them
    settings->font = wd->text_font;
    settings->direction = wd->text_direction;
    settings->charsize = wd->text_charsize;
    settings->horiz = wd->text_horiz;
    settings->vert = wd->text_vert;
}
