/*
 * Backs drawing tests with a headless window: SetUp forces the headless screen before opening it,
 * and TearDown closes the handle window_ holds. Page checks read single pixels from a page's
 * device context under the window's mutex, while Screen and Invalidations go through the test
 * controls and first wait for the window to be idle.
 */
#include "draw_window.h"

#include <ostream>

void DrawWindow::SetUp() {
    twtest_use_headless();
    Open(false);
}

void DrawWindow::Open(bool double_buffered) {
    window_ = initwindow(kWidth, kHeight, "draw", 0, 0, double_buffered, false);
    ASSERT_GE(window_, 0);
}

void DrawWindow::TearDown() {
    // window_ stays -1 until a window is opened, so a NoWindow test that opened none closes
    // nothing.
    if (window_ >= 0) closegraph(window_);
}

COLORREF DrawWindow::PagePixel(int page, int x, int y) const {
    HDC dc = wd()->page_dc[page];
    wd()->dc_mutex.lock_for(5000);
    POINT p = {x, y};
    // GetPixel takes logical coordinates, so the device point is mapped back first: with a
    // viewport origin of (10, 5), device (12, 9) becomes (2, 4).
    DPtoLP(dc, &p, 1);
    const COLORREF c = GetPixel(dc, p.x, p.y);
    wd()->dc_mutex.unlock();
    return c;
}

int DrawWindow::CountPage(int page, COLORREF c, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += PagePixel(page, x, y) == c;
    return n;
}

Picture DrawWindow::Screen() {
    refreshallbgi();
    EXPECT_TRUE(twtest_wait_idle(window_, 5000));
    Picture p;
    // Without a buffer this call only fetches the size, which the buffer for the second call
    // needs.
    twtest_screenshot(window_, nullptr, 0, &p.width, &p.height);
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    twtest_screenshot(window_, p.pixels.data(), p.pixels.size(), &p.width, &p.height);
    return p;
}

COLORREF DrawWindow::At(const Picture& p, int x, int y) {
    const uint32_t v = p.at(x, y);
    return RGB(v >> 16, v >> 8, v);
}

std::vector<RECT> DrawWindow::Invalidations(const std::function<void()>& op) {
    EXPECT_TRUE(twtest_wait_idle(window_, 5000));
    twtest_invalidation_log_start(64);
    op();
    twtest_invalidation_log_stop();
    std::vector<RECT> rects;
    const size_t n = twtest_invalidation_log_count();
    for (size_t i = 0; i < n; ++i) {
        twtest_rect r;
        // The log can hold other windows' rectangles too.
        if (twtest_invalidation_log_get(i, &r) && r.window == window_)
            rects.push_back({r.left, r.top, r.right, r.bottom});
    }
    return rects;
}

bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
