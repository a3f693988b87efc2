// What pens and brushes paint: colours, hatches, patterns, mix modes, figures.
#include "page.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

// Paints on small pages through the drawing calls and reads the result back as a picture of one
// colour, a pixel count or a single pixel. The tests go from plain lines and fills to background
// modes, mixes, flood fills, curved figures and extreme coordinates. Drawing calls take logical
// coordinates while the page is read in device pixels, so a test that moves the viewport origin
// has to allow for the shift. A selected pen or brush is replaced before it is deleted, because
// the delete would otherwise be deferred.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// The dash table dies with this call, so the pen has to hold its own copy. An empty vector gives a
// count of 0, which draws as a solid line.
HPEN geometric_pen(int width, COLORREF c, std::vector<DWORD> dashes) {
    LOGBRUSH lb{BS_SOLID, c, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, width, &lb,
                        (DWORD)dashes.size(), dashes.data());
}

// An 8 x 8 monochrome pattern bitmap from eight row bytes (rows padded to 16 bits).
HBITMAP pattern_bitmap(const BYTE (&rows)[8]) {
    BYTE bits[16];
    for (int i = 0; i < 8; ++i) {
        bits[2 * i] = rows[i];
        // The padding byte is all ones so that a reader taking it for pixels would show extra set
        // columns.
        bits[2 * i + 1] = 0xFF;
    }
    return CreateBitmap(8, 8, 1, 1, bits);
}

TEST(Lines, LineToLeavesOutItsEndPoint) {
    Page page(10, 4);
    page.clear(0);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(page.dc, pen);
    MoveToEx(page.dc, 1, 1, nullptr);
    // Running from x = 1 to x = 5 paints 1, 2, 3 and 4, hence the four marks in the second row.
    LineTo(page.dc, 5, 1);
    EXPECT_EQ(page.picture(kRed), "..........\n"
                                  ".####.....\n"
                                  "..........\n"
                                  "..........\n");
    // SelectObject hands back the red pen, which is free by then and can be deleted in the same
    // statement.
    DeleteObject(SelectObject(page.dc, GetStockObject(NULL_PEN)));
    LineTo(page.dc, 5, 3); // null pen: moves only
    EXPECT_EQ(page.count(kRed), 4);
    POINT p{};
    GetCurrentPositionEx(page.dc, &p);
    EXPECT_EQ(p.y, 3);
}

TEST(Lines, SolidDashTableDrawsLikeASolidPen) {
    Page a(20, 3), b(20, 3);
    a.clear(0);
    b.clear(0);
    // A dash of 16 followed by a gap of 0 leaves no holes, so it has to match the pen without a
    // table on the other page.
    DeleteObject(SelectObject(a.dc, geometric_pen(1, kRed, {16, 0})));
    DeleteObject(SelectObject(b.dc, geometric_pen(1, kRed, {})));
    for (Page* p : {&a, &b}) {
        MoveToEx(p->dc, 0, 1, nullptr);
        LineTo(p->dc, 19, 1);
    }
    EXPECT_EQ(a.picture(kRed), b.picture(kRed));
    // Two blank pages would also compare equal, so this makes sure that a line was really drawn.
    EXPECT_GT(a.count(kRed), 15);
    Page dotted(20, 3);
    dotted.clear(0);
    DeleteObject(SelectObject(dotted.dc, geometric_pen(1, kRed, {3, 4})));
    MoveToEx(dotted.dc, 0, 1, nullptr);
    LineTo(dotted.dc, 19, 1);
    EXPECT_LT(dotted.count(kRed), a.count(kRed));
    EXPECT_GT(dotted.count(kRed), 0);
}

TEST(Fill, FillRectLeavesOutRightColumnAndBottomRow) {
    Page page(8, 6);
    page.clear(0);
    RECT r{2, 1, 5, 4};
    HBRUSH red = CreateSolidBrush(kRed);
    EXPECT_EQ(FillRect(page.dc, &r, red), 1);
    EXPECT_EQ(page.picture(kRed), "........\n"
                                  "..###...\n"
                                  "..###...\n"
                                  "..###...\n"
                                  "........\n"
                                  "........\n");
    RECT reversed{5, 4, 2, 1}; // not normalised: nothing
    page.clear(0);
    FillRect(page.dc, &reversed, red);
    EXPECT_EQ(page.count(kRed), 0);
    DeleteObject(red);
}

TEST(Fill, RectangleOutlinesBothCornersAndFillsInside) {
    Page page(8, 8);
    page.clear(0);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kBlue);
    SelectObject(page.dc, pen);
    SelectObject(page.dc, brush);
    Rectangle(page.dc, 5, 5, 1, 1); // corners in any order
    EXPECT_EQ(page.picture(kRed), "........\n"
                                  ".#####..\n"
                                  ".#...#..\n"
                                  ".#...#..\n"
                                  ".#...#..\n"
                                  ".#####..\n"
                                  "........\n"
                                  "........\n");
    // The outline covers 1 to 5 both ways, including the far corner that FillRect would leave out.
    // That leaves 2 to 4 inside, or 3 x 3 = 9 pixels.
    EXPECT_EQ(page.count(kBlue), 9);
    SelectObject(page.dc, GetStockObject(BLACK_PEN));
    SelectObject(page.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(Fill, HatchGapsShowBackgroundWhenOpaqueAndStayWhenTransparent) {
    struct Case {
        int mode;
        COLORREF gap;
    } cases[] = {{OPAQUE, kBlue}, {TRANSPARENT, kGreen}};
    for (const Case& c : cases) {
        Page page(16, 4);
        page.clear(kGreen);
        SetBkColor(page.dc, kBlue);
        SetBkMode(page.dc, c.mode);
        HBRUSH hatch = CreateHatchBrush(HS_VERTICAL, kRed);
        RECT r{0, 0, 16, 4};
        FillRect(page.dc, &r, hatch);
        // The hatch repeats every 8 pixels, with its line in the first column, so x = 0 and x = 8
        // are red and the rest are gaps.
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(page.at(x, 2), x % 8 == 0 ? kRed : c.gap) << c.mode << " x " << x;
        // Filled figures follow the same rule inside their outline.
        page.clear(kGreen);
        // With no outline and corners beyond the page on each side, every pixel read below belongs
        // to the filled inside.
        SelectObject(page.dc, GetStockObject(NULL_PEN));
        HGDIOBJ old = SelectObject(page.dc, hatch);
        Rectangle(page.dc, -2, -2, 20, 20);
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(page.at(x, 1), x % 8 == 0 ? kRed : c.gap) << c.mode << " x " << x;
        // Flood fill too.
        page.clear(kGreen);
        // Blue is the border colour, and the page has just been cleared to green, so nothing stops
        // the fill before it reaches x = 8 and 9.
        FloodFill(page.dc, 3, 1, kBlue);
        EXPECT_EQ(page.at(8, 1), kRed);
        EXPECT_EQ(page.at(9, 1), c.gap);
        // The hatch must leave the context here, as the page lives until the end of the round and
        // would keep the brush alive.
        SelectObject(page.dc, old);
        DeleteObject(hatch);
    }
}

TEST(Fill, HatchPatternsAreDistinctAndAnchoredAtTheDeviceOrigin) {
    // Collects the picture of each style. An insert that finds its picture already there means two
    // styles look the same.
    std::set<std::string> seen;
    for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; ++h) {
        Page page(8, 8);
        page.clear(0);
        HBRUSH brush = CreateHatchBrush(h, kRed);
        RECT r{0, 0, 8, 8};
        FillRect(page.dc, &r, brush);
        std::string pic = page.picture(kRed);
        // The viewport origin does not move the pattern.
        page.clear(0);
        SetViewportOrgEx(page.dc, 3, 5, nullptr);
        // The origin (3, 5) added to (-3, -5) and (5, 3) gives (0, 0) and (8, 8), the same device
        // area as before. Only the pattern's anchor could change the picture.
        RECT moved{-3, -5, 5, 3};
        FillRect(page.dc, &moved, brush);
        EXPECT_EQ(page.picture(kRed), pic) << h;
        EXPECT_TRUE(seen.insert(pic).second) << h;
        // Indexed by the style value, which starts at 0. The cross has 8 + 8 - 1 = 15 pixels
        // because its lines share one, while the two diagonals of an 8 x 8 tile never meet on a
        // pixel and give 16.
        int expected[] = {8, 8, 8, 8, 15, 16};
        EXPECT_EQ(page.count(kRed), expected[h]) << h << "\n" << pic;
        // The context still has its default opaque mode and white background, so each gap pixel is
        // painted white.
        EXPECT_EQ(page.count(RGB(255, 255, 255)), 64 - expected[h]) << h;
        DeleteObject(brush);
    }
    EXPECT_EQ(CreateHatchBrush(6, kRed), nullptr);
}

TEST(Fill, PatternBrushZeroBitsInTextColourOneBitsInBackground) {
    Page page(8, 2);
    page.clear(0);
    // 0x81 is 10000001 in binary: the outer two columns are ones and take the background colour,
    // and the six between are zeros and take the text colour.
    const BYTE rows[8] = {0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81};
    HBITMAP bm = pattern_bitmap(rows);
    HBRUSH brush = CreatePatternBrush(bm);
    DeleteObject(bm); // the brush keeps its own copy
    SetTextColor(page.dc, kRed);
    SetBkColor(page.dc, kBlue);
    SetBkMode(page.dc, TRANSPARENT); // does not apply to pattern brushes
    RECT r{0, 0, 8, 2};
    FillRect(page.dc, &r, brush);
    EXPECT_EQ(page.picture(kBlue), "#......#\n#......#\n");
    EXPECT_EQ(page.picture(kRed), ".######.\n.######.\n");
    // Colours are taken when drawing, not when the brush was made.
    SetTextColor(page.dc, kGreen);
    FillRect(page.dc, &r, brush);
    EXPECT_EQ(page.picture(kGreen), ".######.\n.######.\n");
    DeleteObject(brush);
}

TEST(Mix, XorAppliesToPenAndBrushButNotToFillRectOrPixels) {
    Page page(10, 10);
    const COLORREF base = RGB(0x0F, 0x0F, 0x0F);
    page.clear(base);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xF0, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0xF0, 0));
    SelectObject(page.dc, pen);
    SelectObject(page.dc, brush);
    SetROP2(page.dc, R2_XORPEN);
    Rectangle(page.dc, 1, 1, 6, 6);
    // Red is 0x0F ^ 0xF0 = 0xFF, while the other channels are mixed with 0 and stay 0x0F. A corner
    // painted twice in one call would fall back to the base colour.
    EXPECT_EQ(page.at(1, 1), RGB(0xFF, 0x0F, 0x0F)); // outline
    EXPECT_EQ(page.at(3, 3), RGB(0x0F, 0xFF, 0x0F)); // fill
    Rectangle(page.dc, 1, 1, 6, 6);
    EXPECT_EQ(page.count(base), 100); // drawing twice restores
    MoveToEx(page.dc, 0, 8, nullptr);
    LineTo(page.dc, 9, 8);
    EXPECT_EQ(page.at(4, 8), RGB(0xFF, 0x0F, 0x0F));
    RECT r{0, 0, 2, 2};
    FillRect(page.dc, &r, brush);
    // A plain copy of the brush colour. With the mix applied, this pixel would be RGB(0x0F, 0xFF,
    // 0x0F).
    EXPECT_EQ(page.at(0, 0), RGB(0, 0xF0, 0));
    SetPixelV(page.dc, 9, 9, RGB(0xF0, 0, 0));
    EXPECT_EQ(page.at(9, 9), RGB(0xF0, 0, 0));
    SelectObject(page.dc, GetStockObject(BLACK_PEN));
    SelectObject(page.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(Fill, FloodFillStopsAtBorderAndRefusesOutsideClip) {
    Page page(10, 10);
    page.clear(0);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(page.dc, pen);
    // Keeps the inside black, so that the blue counted below can come only from the flood fill.
    SelectObject(page.dc, GetStockObject(NULL_BRUSH));
    Rectangle(page.dc, 2, 2, 7, 7);
    HBRUSH blue = CreateSolidBrush(kBlue);
    SelectObject(page.dc, blue);
    EXPECT_TRUE(FloodFill(page.dc, 4, 4, kRed));
    // The outline runs from 2 to 7, which leaves 3 to 6 inside, or 4 x 4 = 16 pixels.
    EXPECT_EQ(page.count(kBlue), 16);
    EXPECT_FALSE(FloodFill(page.dc, 2, 2, kRed)); // on the border
    EXPECT_FALSE(FloodFill(page.dc, -1, 4, kRed));
    // Surface fill: the area of one colour.
    EXPECT_TRUE(ExtFloodFill(page.dc, 0, 0, 0, FLOODFILLSURFACE));
    // The inside is blue already, so the black left is one area around the outline, and a fill
    // started in the corner reaches all of it.
    EXPECT_EQ(page.count(0), 0);
    SelectObject(page.dc, GetStockObject(BLACK_PEN));
    SelectObject(page.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(blue);
}

TEST(Figures, EllipseArcPieAndPolygonDrawInsideTheirBox) {
    Page page(24, 24);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kBlue);
    SelectObject(page.dc, pen);
    SelectObject(page.dc, brush);
    SetViewportOrgEx(page.dc, 2, 2, nullptr);
    // Takes the logical box and adds the origin of 2 to compare it with device pixels. All four
    // edges count as inside. It also wants some red, so a figure that draws nothing fails.
    auto inside_box = [&](int l, int t, int r, int b) {
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (page.at(x, y) != 0 && (x < l + 2 || x > r + 2 || y < t + 2 || y > b + 2))
                    return false;
        return page.count(kRed) > 0;
    };
    page.clear(0);
    Ellipse(page.dc, 0, 0, 10, 10);
    EXPECT_TRUE(inside_box(0, 0, 10, 10));
    EXPECT_GT(page.count(kBlue), 0);
    page.clear(0);
    Arc(page.dc, 0, 0, 10, 10, 10, 5, 10, 5); // equal points: the whole ellipse
    EXPECT_TRUE(inside_box(0, 0, 10, 10));
    EXPECT_EQ(page.at(2 + 10, 2 + 5), kRed);
    EXPECT_EQ(page.at(2 + 0, 2 + 5), kRed);
    page.clear(0);
    // The start ray points right to (10, 5) and the end ray up to (5, 0), so the slice must stay
    // in the upper right quarter of the box.
    Pie(page.dc, 0, 0, 10, 10, 10, 5, 5, 0); // first quadrant, counter-clockwise
    EXPECT_TRUE(inside_box(5, 0, 10, 5));
    page.clear(0);
    POINT tri[] = {{0, 0}, {12, 0}, {0, 12}};
    EXPECT_TRUE(Polygon(page.dc, tri, 3));
    EXPECT_TRUE(inside_box(0, 0, 12, 12));
    EXPECT_GT(page.count(kBlue), 0);
    // One point makes no polygon and a negative count is invalid, so both calls report failure.
    EXPECT_FALSE(Polygon(page.dc, tri, 1));
    EXPECT_FALSE(Polyline(page.dc, tri, -3));
    SelectObject(page.dc, GetStockObject(BLACK_PEN));
    SelectObject(page.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(Figures, AbsurdArgumentsAreBoundedByThePage) {
    Page page(64, 48);
    page.clear(0);
    HPEN wide = geometric_pen(1000000, kRed, {7, 4});
    SelectObject(page.dc, wide);
    const int M = INT_MAX, m = INT_MIN;
    // Adding an origin of INT_MAX to a coordinate of INT_MAX needs more than 32 bits, as does the
    // width from INT_MIN to INT_MAX. The calls in this loop have no checks of their own: they must
    // return in reasonable time and stay within the page's memory.
    for (POINT origin : {POINT{0, 0}, POINT{M, M}, POINT{m, m}}) {
        SetViewportOrgEx(page.dc, origin.x, origin.y, nullptr);
        MoveToEx(page.dc, m, m, nullptr);
        LineTo(page.dc, M, M);
        Rectangle(page.dc, m, m, M, M);
        Ellipse(page.dc, m, 0, M, 10);
        Arc(page.dc, m, m, M, M, 0, 0, 0, 0);
        Pie(page.dc, m, m, M, M, M, 0, 0, m);
        POINT pts[] = {{m, m}, {M, 0}, {0, M}, {m, M}};
        Polygon(page.dc, pts, 4);
        Polyline(page.dc, pts, 4);
        RECT r{m, m, M, M};
        FillRect(page.dc, &r, (HBRUSH)GetStockObject(GRAY_BRUSH));
        FloodFill(page.dc, 0, 0, kRed);
        // Source and destination are the same context.
        BitBlt(page.dc, m, m, M, M, page.dc, M, M, SRCCOPY);
        StretchBlt(page.dc, m, m, M, M, page.dc, 0, 0, M, 1, SRCCOPY);
    }
    SetViewportOrgEx(page.dc, 0, 0, nullptr);
    RECT all{m, m, M, M};
    FillRect(page.dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
    // After all those calls the context must still draw normally, so one huge rectangle has to
    // cover all 64 x 48 pixels.
    EXPECT_EQ(page.count(RGB(128, 128, 128)), 64 * 48);
    SetViewportOrgEx(page.dc, M, M, nullptr); // from (M, M) to (2M, 2M): off the page
    page.clear(0);
    RECT beyond{0, 0, M, M};
    FillRect(page.dc, &beyond, (HBRUSH)GetStockObject(GRAY_BRUSH));
    EXPECT_EQ(page.count(0), 64 * 48);
    // The wide pen stayed selected throughout, so it is swapped out here and deleted.
    DeleteObject(SelectObject(page.dc, GetStockObject(BLACK_PEN)));
}

} // namespace
