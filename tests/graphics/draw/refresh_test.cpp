/*
 * Records the rectangles that drawing calls mark for repainting and compares them with the
 * expected ones. Invalidations runs a drawing function and returns what was marked during it.
 * Marks are in page coordinates, come from the visible page only, and for single figures depend on
 * refreshing being switched on.
 */
#include "draw_window.h"

namespace {

using Refresh = DrawWindow;

// The rectangle leaves out its right and bottom edge: a line from (10, 10) to (20, 5) covers
// columns 10 to 20, so right is 21.
struct RefreshCase {
    const char* what;
    std::function<void()> draw;
    RECT marked;
};

TEST_F(Refresh, EachFigureMarksItsRectangle) {
    static int poly[] = {10, 10, 30, 10, 20, 30};
    const RECT whole = {0, 0, kWidth, kHeight};
    // Curves mark the box of the whole ellipse, even for a quarter arc. bar3d adds its depth and
    // rise: depth 10 takes the right edge from 50 to 60 and the top from 20 to 15.
    const RefreshCase cases[] = {
        {"putpixel", [] { putpixel(3, 4, RED); }, {3, 4, 4, 5}},
        {"line", [] { line(10, 10, 20, 5); }, {10, 5, 21, 11}},
        {"lineto",
         [] {
             moveto(5, 5);
             lineto(1, 9);
         },
         {1, 5, 6, 10}},
        {"linerel",
         [] {
             moveto(5, 5);
             linerel(-4, 4);
         },
         {1, 5, 6, 10}},
        {"rectangle", [] { rectangle(10, 5, 30, 20); }, {10, 5, 31, 21}},
        {"arc", [] { arc(60, 60, 0, 90, 30); }, {30, 30, 91, 91}},
        {"circle", [] { circle(50, 50, 10); }, {40, 40, 61, 61}},
        {"ellipse", [] { ellipse(80, 60, 0, 180, 30, 20); }, {50, 40, 111, 81}},
        {"fillellipse", [] { fillellipse(80, 60, 30, 20); }, {50, 40, 111, 81}},
        {"pieslice", [] { pieslice(60, 60, 0, 90, 30); }, {30, 30, 91, 91}},
        {"sector", [] { sector(80, 60, 0, 90, 30, 20); }, {50, 40, 111, 81}},
        {"bar", [] { bar(10, 10, 20, 20); }, {10, 10, 21, 21}},
        {"bar3d", [] { bar3d(10, 20, 50, 80, 10, 1); }, {10, 15, 61, 81}},
        {"cleardevice", [] { cleardevice(); }, whole},
        {"clearviewport", [] { clearviewport(); }, whole},
        {"drawpoly", [] { drawpoly(3, poly); }, whole},
        {"drawpoly without points", [] { drawpoly(0, nullptr); }, whole},
        {"fillpoly", [] { fillpoly(3, poly); }, whole},
        {"floodfill", [] { floodfill(100, 100, WHITE); }, whole},
    };
    for (const RefreshCase& c : cases) {
        const std::vector<RECT> marked = Invalidations(c.draw);
        // One figure gives one rectangle, so the moveto before lineto must mark nothing.
        ASSERT_EQ(marked.size(), 1u) << c.what;
        EXPECT_EQ(marked[0], c.marked) << c.what;
    }
}

TEST_F(Refresh, RectanglesFollowTheViewportOrigin) {
    setviewport(40, 30, 120, 90, 1);
    const std::vector<RECT> marked = Invalidations([] { putpixel(0, 0, RED); });
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], (RECT{40, 30, 41, 31}));
}

TEST_F(Refresh, HiddenPagesMarkNothing) {
    setactivepage(1);
    const std::vector<RECT> marked = Invalidations([] {
        putpixel(1, 1, RED);
        line(0, 0, 10, 10);
        cleardevice();
        clearviewport();
        bar(0, 0, 5, 5);
        floodfill(50, 50, WHITE);
    });
    EXPECT_TRUE(marked.empty());
}

TEST_F(Refresh, WithRefreshingOffOnlyWholeWindowOperationsMark) {
    setrefreshingbgi(false);
    // Four calls, but only cleardevice covers the whole window and still marks.
    const std::vector<RECT> marked = Invalidations([] {
        putpixel(1, 1, RED);
        line(0, 0, 10, 10);
        circle(50, 50, 5);
        cleardevice();
    });
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], (RECT{0, 0, kWidth, kHeight}));
}

} // namespace
