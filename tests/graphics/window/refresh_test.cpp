// When drawing is marked for repainting, and which area.
#include <gtest/gtest.h>

#include "window_test_support.h"

#include <functional>
#include <vector>

namespace {

// Opens a 200 by 120 window for each test, records which rectangles get marked for repainting, and
// compares that log, or the screen itself, with what the drawing calls should cause. The log
// starts only after the window is open, so marks made by opening it are not counted. Tests about
// marks read the log straight after the calls. Tests about pixels first wait until the window's
// thread is idle, because that thread does the painting and the screen may lag behind the page
// until then.
class Refresh : public ::testing::Test {
  protected:
    void SetUp() override {
        window = open_window(200, 120);
        twtest_invalidation_log_start(256);
    }
    void TearDown() override {
        twtest_invalidation_log_stop();
        closegraph(ALL_WINDOWS);
    }
    // Reading does not clear the log, so each call returns all marks since SetUp, oldest first.
    std::vector<RECT> marked() const { return invalidations_of(window); }
    int window = -1;
};

// Right and bottom are the first column and row outside the area, as usual for a RECT. EXPECT
// rather than ASSERT lets one failure report all four edges.
void expect_rect(const RECT& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST_F(Refresh, WithRefreshingOffRectanglesAreDroppedButWholeWindowKept) {
    EXPECT_TRUE(getrefreshingbgi());
    setrefreshingbgi(false);
    EXPECT_FALSE(getrefreshingbgi());
    line(10, 10, 50, 50);
    RECT rect = {1, 2, 3, 4};
    RefreshWindow(&rect);
    // Both the automatic mark of line() and the explicit rectangle are dropped while refreshing is
    // off.
    EXPECT_TRUE(marked().empty());
    cleardevice();
    refreshallbgi();
    RefreshWindow(NULL);
    const std::vector<RECT> whole = marked();
    // One mark for each of the three whole-window calls; they are logged separately, not merged.
    ASSERT_EQ(whole.size(), 3u);
    for (const RECT& r : whole)
        expect_rect(r, 0, 0, 200, 120);
}

TEST_F(Refresh, RefreshBgiNormalisesCornersAndIgnoresRefreshing) {
    setrefreshingbgi(false);
    refreshbgi(10, 10, 0, 0);
    refreshbgi(0, 0, 10, 10);
    refreshbgi(0, 10, 10, 0);
    const std::vector<RECT> rects = marked();
    // The three calls name the same square by different pairs of opposite corners, so each has to
    // come out as 0, 0, 10, 10.
    ASSERT_EQ(rects.size(), 3u);
    for (const RECT& r : rects)
        expect_rect(r, 0, 0, 10, 10);
}

TEST_F(Refresh, RefreshBgiLeavesOutItsLastColumnAndRow) {
    setrefreshingbgi(false);
    HDC dc = BGI__GetTarnwickDC();
    // Drawn through the device context rather than with putpixel, so that the area shown depends
    // on the refreshbgi call below.
    SetPixelV(dc, 9, 9, RGB(255, 0, 0));
    SetPixelV(dc, 10, 10, RGB(255, 0, 0));
    SetPixelV(dc, 10, 3, RGB(255, 0, 0));
    BGI__ReleaseTarnwickDC();
    refreshbgi(0, 0, 10, 10);
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 9, 9), 0xFF0000u);
    EXPECT_NE(screen_pixel(window, 10, 10), 0xFF0000u);
    // Column 10 is the right edge itself, so this pixel is left out by its column alone, although
    // row 3 is inside.
    EXPECT_NE(screen_pixel(window, 10, 3), 0xFF0000u);
}

TEST_F(Refresh, RectanglesMoveWithTheViewportOrigin) {
    setviewport(100, 50, 180, 110, 1);
    refreshbgi(0, 0, 10, 10);
    RECT rect = {1, 2, 3, 4};
    RefreshWindow(&rect);
    // The origin 100, 50 is added to both corners: 1+100, 2+50, 3+100, 4+50. The caller's
    // rectangle is changed, so passing it again would shift it twice.
    expect_rect(rect, 101, 52, 103, 54); // rewritten in window coordinates
    const std::vector<RECT> rects = marked();
    ASSERT_EQ(rects.size(), 2u);
    expect_rect(rects[0], 100, 50, 110, 60);
    expect_rect(rects[1], 101, 52, 103, 54);
}

TEST_F(Refresh, NothingIsMarkedWhileDrawingOnAHiddenPage) {
    // Page 0 stays visible. Refreshing is still on, so an empty log comes from the hidden page and
    // not from that setting.
    setactivepage(1);
    line(0, 0, 20, 20);
    refreshbgi(0, 0, 10, 10);
    refreshallbgi();
    RECT rect = {0, 0, 5, 5};
    RefreshWindow(&rect);
    cleardevice();
    EXPECT_TRUE(marked().empty());
}

TEST_F(Refresh, DrawingOnTheVisualPageMarksItsRectangle) {
    putpixel(30, 40, WHITE);
    const std::vector<RECT> rects = marked();
    ASSERT_EQ(rects.size(), 1u);
    // Inequalities allow a mark larger than the pixel. The smallest one that passes is 30, 40, 31,
    // 41.
    EXPECT_LE(rects[0].left, 30);
    EXPECT_LE(rects[0].top, 40);
    EXPECT_GT(rects[0].right, 30);
    EXPECT_GT(rects[0].bottom, 40);
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 30, 40), 0xFFFFFFu);
}

// The screen as the page holds it: 0x00RRGGBB pixels of `window` against
// getpixel of the visual page (the active one here).
int pixels_unlike_the_page(int window) {
    int width = 0, height = 0;
    // The first call has no buffer and only fetches the size; the second fills a buffer of that
    // size.
    twtest_screenshot(window, nullptr, 0, &width, &height);
    std::vector<uint32_t> shown(static_cast<size_t>(width) * height);
    twtest_screenshot(window, shown.data(), shown.size(), &width, &height);
    int unlike = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = converttorgb(getpixel(x, y));
            // A COLORREF keeps red in its low byte and the screenshot keeps it in bits 16 to 23,
            // so pure red 0x0000FF has to become 0xFF0000 before comparing.
            const uint32_t page = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            unlike += shown[static_cast<size_t>(y) * width + x] != page;
        }
    return unlike;
}

// Paints of the page the screen holds copy only what changed since: every
// figure's own marks cover all it drew, so a whole repaint afterwards finds
// the screen and the page alike. Each figure is painted on its own first.
TEST_F(Refresh, EveryFigureOnTheShownPageReachesTheScreenWhole) {
    unsigned char image[4096];
    // Taken while the page is still blank. The last figure puts it at -10, -10, where it reaches
    // past the window's corner and wipes out the pixel drawn at 3, 3.
    getimage(0, 0, 19, 19, image);
    const std::function<void()> figures[] = {
        [] { putpixel(3, 3, YELLOW); },
        [] {
            setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
            line(20, 5, 60, 30);
            rectangle(70, 10, 110, 40);
            circle(150, 40, 20);
            // The line style persists between figures, so it is set back to normal for the later
            // ones.
            setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
        },
        [] { arc(40, 80, 30, 200, 30); },
        [] { ellipse(100, 80, 0, 360, 30, 12); },
        [] {
            setfillstyle(HATCH_FILL, LIGHTRED);
            fillellipse(160, 90, 20, 10);
            pieslice(30, 100, 0, 120, 15);
            sector(80, 100, 45, 300, 20, 10);
            bar3d(120, 60, 150, 75, 8, 1);
        },
        [] {
            // The fourth point repeats the first, since drawpoly does not close the outline by
            // itself.
            const int points[] = {5, 110, 60, 115, 30, 119, 5, 110};
            fillpoly(4, points);
            drawpoly(4, points);
        },
        [] {
            // The outline must have the border colour given to floodfill, or the fill would run
            // out of the rectangle.
            setcolor(GREEN);
            rectangle(170, 5, 195, 30);
            setfillstyle(SOLID_FILL, BLUE);
            floodfill(180, 15, GREEN);
        },
        [&image] { putimage(185, 100, image, XOR_PUT); },
        [] { outtextxy(60, 50, "text"); },
        [&image] { putimage(-10, -10, image, COPY_PUT); },
    };
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    for (const auto& figure : figures) {
        figure();
        // Without this wait, marks of several figures could be painted together and one could hide
        // a gap in another's.
        ASSERT_TRUE(twtest_wait_idle(window, 5000));
    }
    refreshallbgi();
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(pixels_unlike_the_page(window), 0);
}

// Pixels drawn on the screen itself (a context of GetDC) are not the page's:
// the next whole repaint copies all of the page over them.
TEST_F(Refresh, AWholeRepaintCoversWhatWasDrawnOnTheScreen) {
    // A paint still pending from opening the window could otherwise wipe out the red square too
    // early.
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    WindowData* data = BGI__GetWindowDataPtr();
    HDC screen = GetDC(data->hwnd);
    const RECT spot = {5, 5, 9, 9};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(screen, &spot, red);
    DeleteObject(red);
    ReleaseDC(data->hwnd, screen);
    // Proves that the red reached the screen; without it the last check could pass with nothing to
    // cover.
    ASSERT_EQ(screen_pixel(window, 6, 6), 0xFF0000u);
    refreshallbgi();
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 6, 6), 0u);
}

} // namespace
