// When drawing is marked for repainting, and which area.
#include <gtest/gtest.h>

#include "window_test_support.h"

namespace {

// The log starts only after open_window has waited for the window's thread to go idle, so the
// marks made by opening the window are not among those the tests count.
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
    std::vector<RECT> marked() const { return invalidations_of(window); }
    int window = -1;
};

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
    // Off means that line() and RefreshWindow with a rectangle leave no entry. The three calls
    // after the check each add one all the same, and each entry is the full 200 by 120 client
    // area.
    line(10, 10, 50, 50);
    RECT rect = {1, 2, 3, 4};
    RefreshWindow(&rect);
    EXPECT_TRUE(marked().empty());
    cleardevice();
    refreshallbgi();
    RefreshWindow(NULL);
    const std::vector<RECT> whole = marked();
    ASSERT_EQ(whole.size(), 3u);
    for (const RECT& r : whole)
        expect_rect(r, 0, 0, 200, 120);
}

TEST_F(Refresh, RefreshBgiNormalisesCornersAndIgnoresRefreshing) {
    setrefreshingbgi(false);
    // Each call names the same square by a different pair of corners, with x, y or both reversed,
    // so one expected rectangle fits all three entries.
    refreshbgi(10, 10, 0, 0);
    refreshbgi(0, 0, 10, 10);
    refreshbgi(0, 10, 10, 0);
    const std::vector<RECT> rects = marked();
    ASSERT_EQ(rects.size(), 3u);
    for (const RECT& r : rects)
        expect_rect(r, 0, 0, 10, 10);
}

TEST_F(Refresh, RefreshBgiLeavesOutItsLastColumnAndRow) {
    setrefreshingbgi(false);
    // The pixels go straight to the device context with refreshing off, so it is up to refreshbgi
    // to bring them to the screen. Its right and bottom are exclusive: (9, 9) is inside 0 to 10,
    // while x = 10 is outside whether or not y is inside.
    HDC dc = BGI__GetTarnwickDC();
    SetPixelV(dc, 9, 9, RGB(255, 0, 0));
    SetPixelV(dc, 10, 10, RGB(255, 0, 0));
    SetPixelV(dc, 10, 3, RGB(255, 0, 0));
    BGI__ReleaseTarnwickDC();
    refreshbgi(0, 0, 10, 10);
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 9, 9), 0xFF0000u);
    EXPECT_NE(screen_pixel(window, 10, 10), 0xFF0000u);
    EXPECT_NE(screen_pixel(window, 10, 3), 0xFF0000u);
}

TEST_F(Refresh, RectanglesMoveWithTheViewportOrigin) {
    setviewport(100, 50, 180, 110, 1);
    refreshbgi(0, 0, 10, 10);
    RECT rect = {1, 2, 3, 4};
    // RefreshWindow adds the origin (100, 50) to the caller's own RECT, so {1, 2, 3, 4} becomes
    // {101, 52, 103, 54}. Passing the same RECT again would start from the moved values.
    RefreshWindow(&rect);
    expect_rect(rect, 101, 52, 103, 54); // rewritten in window coordinates
    const std::vector<RECT> rects = marked();
    ASSERT_EQ(rects.size(), 2u);
    expect_rect(rects[0], 100, 50, 110, 60);
    expect_rect(rects[1], 101, 52, 103, 54);
}

TEST_F(Refresh, NothingIsMarkedWhileDrawingOnAHiddenPage) {
    // Only the active page changes here; the window goes on showing page 0. Even the calls that
    // mark the whole window must then stay silent.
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
    // The mark may be larger than the pixel but must contain it, and as right and bottom are
    // exclusive they have to lie beyond 30 and 40.
    EXPECT_LE(rects[0].left, 30);
    EXPECT_LE(rects[0].top, 40);
    EXPECT_GT(rects[0].right, 30);
    EXPECT_GT(rects[0].bottom, 40);
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 30, 40), 0xFFFFFFu);
}

} // namespace
