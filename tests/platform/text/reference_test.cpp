// Pictures of text in the BGI faces and all four directions, compared pixel
// for pixel with the kept references. TW_UPDATE_REFERENCES=1 rewrites them.
#include <gtest/gtest.h>

#include <string>

#include "memory_page.h"
#include "reference.h"

namespace {

// One text to draw. The first six fields describe the font, with escapement in tenths of a degree
// counter-clockwise; the others place and colour the text.
struct Line {
    int height, width, escapement, weight;
    unsigned pitch_family;
    const char* face;
    int x, y;
    UINT align;
    COLORREF color;
    const char* text;
};

// Draws the lines in order on one page, each in its own font, then copies the page out row by row.
// Pixels that no cell covers keep the `untouched` value, so the background is part of the compared
// picture too.
Picture render(const Line* lines, size_t n, int w, int h) {
    MemoryPage page(w, h);
    page.clear();
    HGDIOBJ old = nullptr;
    for (size_t i = 0; i < n; ++i) {
        const Line& l = lines[i];
        // The orientation only tells upright from sideways: escapements 900 and 2700 both give
        // 900, while 0 and 1800 give 0.
        HFONT f = CreateFontA(l.height, l.width, l.escapement, l.escapement % 1800 ? 900 : 0,
                              l.weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, l.pitch_family, l.face);
        HGDIOBJ prev = SelectObject(page.dc(), f);
        // The first pass keeps the font the DC came with. Later passes get back the previous
        // line's font, which is no longer selected and so can be deleted.
        if (!old)
            old = prev;
        else
            DeleteObject(prev);
        SetTextAlign(page.dc(), l.align);
        SetTextColor(page.dc(), l.color);
        SetBkColor(page.dc(), RGB(0, 0, 0));
        TextOutA(page.dc(), l.x, l.y, l.text, int(std::char_traits<char>::length(l.text)));
    }
    // Selecting the DC's first font hands back the last line's font for deletion. This needs at
    // least one line, since old is set only in the loop.
    DeleteObject(SelectObject(page.dc(), old));
    Picture p{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels.push_back(page.at(x, y));
    return p;
}

constexpr unsigned ROMAN = VARIABLE_PITCH | FF_ROMAN, SCRIPT = VARIABLE_PITCH | FF_SCRIPT;
constexpr COLORREF WHITE_C = RGB(255, 255, 255), YELLOW_C = RGB(255, 255, 0),
                   CYAN_C = RGB(0, 255, 255), GREEN_C = RGB(128, 255, 128);

TEST(TextReference, FacesAtBgiSizes) {
    const Line lines[] = {
        {8, 8, 0, 700, FIXED_PITCH, "Console", 4, 4, TA_LEFT | TA_TOP, WHITE_C, "DEFAULT 8x8"},
        {16, 16, 0, 700, FIXED_PITCH, "Console", 4, 14, TA_LEFT | TA_TOP, WHITE_C, "Sz 2"},
        {31, 22, 0, 400, ROMAN, "Times New Roman", 4, 34, TA_LEFT | TA_TOP, YELLOW_C, "Triplex"},
        {9, 6, 0, 400, VARIABLE_PITCH | FF_MODERN, "Small Fonts", 4, 68, TA_LEFT | TA_TOP, CYAN_C,
         "small font, size 4"},
        {32, 19, 0, 400, VARIABLE_PITCH, "MS Sans Serif", 4, 80, TA_LEFT | TA_TOP, GREEN_C,
         "Sans serif"},
        {32, 22, 0, 400, VARIABLE_PITCH | FF_SWISS, "Arial", 4, 114, TA_LEFT | TA_TOP, WHITE_C,
         "Gothic"},
        {32, 19, 0, 400, SCRIPT, "Script", 4, 150, TA_LEFT | TA_TOP, YELLOW_C, "Script \xE9t\xE9"},
        {21, 12, 0, 700, VARIABLE_PITCH, "Courier New Bold", 316, 196, TA_RIGHT | TA_BOTTOM, CYAN_C,
         "Bold \x80 5"},
    };
    expect_reference("tests/platform/text/reference", "faces",
                     render(lines, std::size(lines), 320, 200));
}

// Four words share the baseline point (100, 100) and run out from it. Their opaque cells overlap
// near that point, so the order of the lines decides which pixels remain.
TEST(TextReference, FourDirectionsAroundOnePoint) {
    const Line lines[] = {
        {24, 14, 0, 400, ROMAN, "Times New Roman", 100, 100, TA_LEFT | TA_BASELINE, WHITE_C,
         "East"},
        {24, 14, 900, 400, ROMAN, "Times New Roman", 100, 100, TA_LEFT | TA_BASELINE, YELLOW_C,
         "North"},
        {24, 14, 1800, 400, ROMAN, "Times New Roman", 100, 100, TA_LEFT | TA_BASELINE, CYAN_C,
         "West"},
        {24, 14, 2700, 400, ROMAN, "Times New Roman", 100, 100, TA_LEFT | TA_BASELINE, GREEN_C,
         "South"},
        {16, 8, 900, 700, FIXED_PITCH, "Console", 160, 100, TA_CENTER | TA_TOP, WHITE_C, "centred"},
    };
    expect_reference("tests/platform/text/reference", "directions",
                     render(lines, std::size(lines), 200, 200));
}

} // namespace
