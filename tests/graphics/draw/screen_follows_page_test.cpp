/*
 * Draws a table of figures one after another and counts the pixels where a screenshot and visual
 * page 0 disagree. The table holds thick pens, corners given in reverse, negative radii or depth
 * and a shifted viewport, where the painted area differs from what the plain arguments suggest.
 * Each figure starts from a cleared page whose screen must already match, so a mismatch afterwards
 * belongs to that figure alone.
 */
#include "draw_window.h"

namespace {

// After a figure is drawn on the visible page, the window's own refresh
// brings every pixel it changed to the screen: nothing calls refreshallbgi.
class ScreenFollowsPage : public DrawWindow {
  protected:
    // Pixels where the screen differs from the visual page.
    int Stale() {
        // The refresh runs on its own, so a screenshot taken before the window is idle could count
        // pixels that are merely still on their way.
        EXPECT_TRUE(twtest_wait_idle(window_, 5000));
        int w = 0, h = 0;
        // Without a buffer this call only reports the size, which the second call needs for its
        // storage.
        twtest_screenshot(window_, nullptr, 0, &w, &h);
        std::vector<uint32_t> shot(static_cast<size_t>(w) * h);
        twtest_screenshot(window_, shot.data(), shot.size(), &w, &h);
        int stale = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t v = shot[static_cast<size_t>(y) * w + x];
                // RGB keeps the low byte of each argument and puts red lowest, so 0x123456 becomes
                // 0x563412, the order compared with PagePixel.
                stale += RGB(v >> 16, v >> 8, v) != PagePixel(0, x, y);
            }
        return stale;
    }
};

TEST_F(ScreenFollowsPage, WideOutlinesReversedCornersAndNegativeRadiiReachTheScreen) {
    // Static, so the lambdas below can use it without a capture.
    static int poly[] = {20, 20, 100, 30, 60, 90};
    const struct {
        const char* what;
        int thickness;
        std::function<void()> draw;
    } cases[] = {
        {"wide line", 5, [] { line(10, 10, 100, 40); }},
        {"wide lineto", 5,
         [] {
             moveto(10, 100);
             lineto(120, 100);
         }},
        {"wide rectangle", 5, [] { rectangle(20, 20, 60, 60); }},
        {"wide circle", 5, [] { circle(80, 60, 20); }},
        {"wide arc", 5, [] { arc(80, 60, 0, 180, 30); }},
        {"wide ellipse", 5, [] { ellipse(80, 60, 0, 360, 30, 20); }},
        {"wide fillellipse", 5, [] { fillellipse(80, 60, 30, 20); }},
        {"wide pieslice", 5, [] { pieslice(80, 60, 30, 200, 30); }},
        {"wide bar3d", 5, [] { bar3d(30, 40, 70, 90, 12, 1); }},
        {"wide drawpoly", 5, [] { drawpoly(3, poly); }},
        {"wide fillpoly", 5, [] { fillpoly(3, poly); }},
        {"drawpoly in a viewport", 1,
         [] {
             viewporttype whole;
             getviewsettings(&whole);
             setviewport(40, 30, 200, 150, 0);
             drawpoly(3, poly);
             setviewport(whole.left, whole.top, whole.right, whole.bottom, whole.clip);
         }},
        {"reversed rectangle", 1, [] { rectangle(60, 60, 20, 20); }},
        {"reversed bar3d", 1, [] { bar3d(70, 90, 30, 40, 12, 1); }},
        {"negative depth bar3d", 1, [] { bar3d(60, 40, 100, 90, -20, 1); }},
        {"negative radius circle", 1, [] { circle(80, 60, -20); }},
        {"negative radii fillellipse", 1, [] { fillellipse(80, 60, -30, -20); }},
        {"negative radius pieslice", 1, [] { pieslice(80, 60, 0, 90, -30); }},
        {"negative radii sector", 1, [] { sector(80, 60, 0, 90, -30, -20); }},
    };
    for (const auto& c : cases) {
        setlinestyle(SOLID_LINE, 0, 1);
        cleardevice();
        // Stops the test, since a screen already stale would make the count after drawing
        // meaningless.
        ASSERT_EQ(Stale(), 0) << c.what;
        setlinestyle(SOLID_LINE, 0, c.thickness);
        c.draw();
        EXPECT_EQ(Stale(), 0) << c.what;
    }
}

} // namespace
