/*
 * Moves the viewport and draws with coordinates relative to it, then compares page pixels, current
 * positions and stored settings. Each page has its own current position, while setviewport acts on
 * all four pages and puts each position back to 0, 0. Further tests cover the two clearing calls,
 * the window size queries and negative delays.
 */
#include <chrono>
#include <future>

#include "draw_window.h"

namespace {

constexpr COLORREF kRed = 0x000080, kBlue = 0x800000;

using Viewport = DrawWindow;

TEST_F(Viewport, CoordinatesAreRelativeToTheViewportAndClipToIt) {
    for (int page = 0; page < 4; ++page) {
        setactivepage(page);
        moveto(7, 9);
    }
    setviewport(40, 30, 120, 90, 1);
    for (int page = 0; page < 4; ++page) {
        setactivepage(page);
        EXPECT_EQ(getx(), 0) << page;
        EXPECT_EQ(gety(), 0) << page;
    }
    setactivepage(0);
    putpixel(0, 0, RED);
    putpixel(79, 59, RED);
    // Right and bottom lie outside the viewport: 79, 59 lands on the page at 119, 89, while 80, 60
    // would be 120, 90 and is clipped.
    putpixel(80, 60, RED);
    putpixel(-1, 0, RED);
    const Picture screen = Screen();
    EXPECT_EQ(At(screen, 40, 30), kRed);
    EXPECT_EQ(At(screen, 119, 89), kRed);
    EXPECT_EQ(At(screen, 120, 90), 0u);
    EXPECT_EQ(At(screen, 39, 30), 0u);
    // Reading outside a clipping viewport gives -1; without clipping, negative coordinates reach
    // the page again.
    EXPECT_EQ(getpixel(80, 60), -1);

    setviewport(40, 30, 120, 90, 0);
    putpixel(-10, -10, RED);
    EXPECT_EQ(PagePixel(0, 30, 20), kRed);
    EXPECT_EQ(getpixel(-10, -10), RED);
}

TEST_F(Viewport, SettingsAreStoredAsGiven) {
    // Neither the reversed corners nor the clip value 7 is normalised, and getmaxx and getmaxy
    // keep to the window's size.
    setviewport(10, 20, 5, 0, 7);
    viewporttype vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 10);
    EXPECT_EQ(vp.top, 20);
    EXPECT_EQ(vp.right, 5);
    EXPECT_EQ(vp.bottom, 0);
    EXPECT_EQ(vp.clip, 7);
    EXPECT_EQ(getmaxx(), kWidth - 1);
    EXPECT_EQ(getmaxy(), kHeight - 1);
}

TEST_F(Viewport, EachPageKeepsItsOwnCurrentPosition) {
    moveto(5, 5);
    setactivepage(1);
    EXPECT_EQ(getx(), 0);
    moveto(10, 10);
    moverel(-3, 4);
    EXPECT_EQ(getx(), 7);
    EXPECT_EQ(gety(), 14);
    setactivepage(0);
    EXPECT_EQ(getx(), 5);
    EXPECT_EQ(gety(), 5);
    moveto(INT_MAX - 1, INT_MIN + 1);
    // Relative moves stop at the limits of int instead of wrapping round.
    moverel(10, -10);
    EXPECT_EQ(getx(), INT_MAX);
    EXPECT_EQ(gety(), INT_MIN);
}

TEST_F(Viewport, ClearDeviceFillsTheWholePageAndKeepsTheClipping) {
    const struct {
        int left, top, right, bottom, clip;
    } viewports[] = {{40, 30, 120, 90, 1}, {-20, -10, 50, 50, 1}, {200, 300, 400, 500, 0}};
    for (const auto& v : viewports) {
        setviewport(v.left, v.top, v.right, v.bottom, v.clip);
        setbkcolor(BLUE);
        cleardevice();
        // The position goes to the page's corner, which in viewport coordinates is -40, -30 for
        // the first case.
        EXPECT_EQ(getx(), -v.left);
        EXPECT_EQ(gety(), -v.top);
        const Picture screen = Screen();
        int blue = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                blue += At(screen, x, y) == kBlue;
        EXPECT_EQ(blue, kWidth * kHeight) << v.left << ", " << v.top;
        setbkcolor(BLACK);
    }
    setviewport(40, 30, 120, 90, 1);
    cleardevice();
    putpixel(-10, -10, RED);
    EXPECT_EQ(At(Screen(), 30, 20), 0u) << "clipping stays in force";
}

TEST_F(Viewport, ClearViewportFillsOnlyTheViewport) {
    setviewport(40, 30, 120, 90, 1);
    moveto(5, 5);
    setbkcolor(BLUE);
    clearviewport();
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
    const Picture screen = Screen();
    for (int y = 0; y < kHeight - 1; ++y)
        for (int x = 0; x < kWidth - 1; ++x) {
            const bool inside = x >= 40 && x < 120 && y >= 30 && y < 90;
            ASSERT_EQ(At(screen, x, y), inside ? kBlue : 0u) << x << ", " << y;
        }
}

TEST_F(Viewport, SizeQueriesUseTheSystemMetrics) {
    const int frame_x = GetSystemMetrics(SM_CXDLGFRAME), frame_y = GetSystemMetrics(SM_CYDLGFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    // The outer size is the drawing area plus a frame on both sides and the caption; the maximum
    // drawing area takes the same amounts off the screen.
    EXPECT_EQ(getwindowwidth(), kWidth + 2 * frame_x);
    EXPECT_EQ(getwindowheight(), kHeight + caption + 2 * frame_y);
    EXPECT_EQ(getmaxwidth(), GetSystemMetrics(SM_CXSCREEN) - 2 * frame_x);
    EXPECT_EQ(getmaxheight(), GetSystemMetrics(SM_CYSCREEN) - caption - 2 * frame_y);
}

TEST(Delay, NegativeTimesReturnAtOnce) {
    auto done = std::async(std::launch::async, [] {
        delay(-1);
        delay(INT_MIN);
    });
    EXPECT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // A future from std::async waits for its thread when destroyed, so a delay that never returns
    // would hang the test program here; leaving the process avoids that.
    if (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) std::_Exit(1);
}

} // namespace
