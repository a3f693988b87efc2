#include <climits>

#include "draw_window.h"

namespace {

using ClearFarViewport = DrawWindow;

// Viewport origins so far left or above the page that its corners lie beyond
// the int range in logical coordinates.
TEST_F(ClearFarViewport, ClearDeviceStillFillsTheWholePage) {
    const struct {
        int left, top, clip;
    } cases[] = {{INT_MIN, 0, 0}, {0, INT_MIN, 1}, {INT_MIN + 100, INT_MIN + 50, 1}};
    for (const auto& c : cases) {
        setbkcolor(BLACK);
        graphdefaults();
        cleardevice();
        setviewport(c.left, c.top, 100, 100, c.clip);
        setbkcolor(GREEN);
        cleardevice();
        POINT origin;
        GetViewportOrgEx(wd()->page_dc[0], &origin);
        EXPECT_EQ(origin.x, c.left) << "the viewport origin is put back";
        EXPECT_EQ(origin.y, c.top);
        // Back to the page's own coordinates (pixels stay) to look at it.
        setviewport(0, 0, kWidth, kHeight, 0);
        EXPECT_EQ(CountPage(0, 0x008000, 0, 0, kWidth, kHeight), kWidth * kHeight)
            << c.left << ", " << c.top;
    }
}

} // namespace
