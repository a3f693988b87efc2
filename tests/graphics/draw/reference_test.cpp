// Scenes that combine many figures, compared pixel for pixel with the
// pictures in tests/graphics/draw/reference. TW_UPDATE_REFERENCES=1 rewrites them.
#include <cstdlib>

#include "draw_window.h"
#include "reference.h"

namespace {

// The name of a scene also tells expect_reference which picture to compare it with.
struct Scene {
    const char* name;
    void (*draw)();
};

void LineStyles() {
    setbkcolor(DARKGRAY);
    cleardevice();
    const int styles[] = {SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE};
    for (int i = 0; i < 5; ++i) {
        setcolor(YELLOW + (i & 1));
        // The pattern counts only for USERBIT_LINE; the other styles bring their own.
        setlinestyle(styles[i], 0x3C9F, 1);
        line(5, 6 + 6 * i, 75, 6 + 6 * i);
        setlinestyle(styles[i], 0x3C9F, THICK_WIDTH);
        line(85, 6 + 6 * i, 155, 10 + 6 * i);
    }
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(LIGHTCYAN);
    rectangle(5, 40, 60, 70);
    // Corners given in reverse, overlapping the rectangle before it.
    rectangle(70, 70, 20, 50);
    int zigzag[] = {80, 40, 95, 70, 110, 40, 125, 70, 140, 40, 155, 70};
    setcolor(COLOR(255, 128, 0));
    drawpoly(6, zigzag);
    setfillstyle(SOLID_FILL, BLUE);
    bar(10, 80, 150, 115);
    // From here on lines are XORed onto the blue bar. Where the two thick diagonals cross, the
    // second undoes the first and the bar's blue shows again.
    setwritemode(XOR_PUT);
    setcolor(LIGHTRED);
    setlinestyle(SOLID_LINE, 0, 7);
    line(10, 80, 150, 115);
    line(10, 115, 150, 80);
    setlinestyle(DASHED_LINE, 0, 1);
    rectangle(30, 85, 130, 110);
    setwritemode(COPY_PUT);
}

void FillStyles() {
    setbkcolor(BLUE);
    cleardevice();
    setcolor(WHITE);
    const int colors[] = {RED, GREEN, YELLOW, LIGHTMAGENTA};
    for (int style = EMPTY_FILL; style <= CLOSE_DOT_FILL; ++style) {
        // Six swatches to a row, 26 pixels apart: style 7 lands in column 1 of row 1, at x = 30, y
        // = 44.
        const int x = 4 + (style % 6) * 26, y = 4 + (style / 6) * 40;
        setfillstyle(style, colors[style % 4]);
        bar(x, y, x + 22, y + 34);
    }
    // Values above 127 need the cast, since a signed char can't take them in a braced list without
    // narrowing.
    char stripes[8] = {char(0xFF), 0, char(0x81), 0x42, 0x24, 0x18, 0, char(0xFF)};
    setfillpattern(stripes, LIGHTGREEN);
    bar(4, 86, 48, 116);
    setbkcolor(BLACK);
    setfillstyle(HATCH_FILL, COLOR(200, 100, 50));
    bar3d(60, 92, 100, 116, 12, 1);
    setfillstyle(INTERLEAVE_FILL, CYAN);
    fillellipse(130, 100, 24, 14);
}

void CurvesAndPies() {
    cleardevice();
    setcolor(WHITE);
    arc(30, 30, 0, 270, 25);
    circle(30, 30, 12);
    setcolor(LIGHTGREEN);
    ellipse(90, 30, 45, 300, 30, 15);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setcolor(YELLOW);
    ellipse(90, 30, 0, 360, 20, 24);
    setlinestyle(SOLID_LINE, 0, 1);
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, RED);
    pieslice(140, 30, 30, 300, 18);
    setfillstyle(SLASH_FILL, LIGHTBLUE);
    sector(40, 85, 200, 100, 35, 25);
    // The points visit every other tip of a five-pointed star, so the edges cross and the look of
    // the middle depends on the polygon fill rule.
    int star[] = {110, 60, 120, 110, 95, 75, 125, 75, 100, 110};
    setfillstyle(SOLID_FILL, MAGENTA);
    fillpoly(5, star);
    setcolor(LIGHTGRAY);
    rectangle(130, 70, 155, 115);
    setfillstyle(XHATCH_FILL, GREEN);
    floodfill(140, 100, LIGHTGRAY);
    // Clipped to a viewport on the right.
    setviewport(128, 4, 158, 58, 1);
    setcolor(LIGHTCYAN);
    // The centre is (143, 31) on the page and the radius 28, so the circle passes all four sides
    // of the viewport and is cut there.
    circle(15, 27, 28);
    setviewport(0, 0, 160, 120, 0);
}

const Scene kScenes[] = {
    {"line_styles", LineStyles},
    {"fill_styles", FillStyles},
    {"curves_and_pies", CurvesAndPies},
};

using ReferencePictures = DrawWindow;

TEST_F(ReferencePictures, ScenesMatchTheirReferences) {
    for (const Scene& scene : kScenes) {
        // Going back to the defaults keeps the viewport, colours and fill of one scene from
        // reaching the next.
        graphdefaults();
        setcolor(WHITE);
        scene.draw();
        Picture actual = Screen();
        ASSERT_EQ(actual.width, kWidth);
        expect_reference("tests/graphics/draw/reference", scene.name, actual);
    }
}

} // namespace
