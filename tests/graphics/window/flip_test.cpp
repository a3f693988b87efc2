// Page flips: a flipped page is shown where it is, and drawing on it
// afterwards still reaches the screen only through repainting.
#include <gtest/gtest.h>

#include "window_test_support.h"

namespace {

const uint32_t yellow_on_screen = 0xFFFF00, red_on_screen = 0x800000;

class Flip : public ::testing::Test {
  protected:
    // Page 1 gets a yellow row 10 and is flipped to the screen; page 0 keeps
    // its black.
    void SetUp() override {
        window = open_window(64, 48, "flip", true);
        setcolor(YELLOW);
        line(0, 10, 63, 10);
        swapbuffers();
        ASSERT_TRUE(twtest_wait_idle(window, 5000));
        ASSERT_EQ(screen_pixel(window, 30, 10), yellow_on_screen);
    }
    void TearDown() override { closegraph(ALL_WINDOWS); }
    uint32_t shown(int x, int y) {
        EXPECT_TRUE(twtest_wait_idle(window, 5000));
        return screen_pixel(window, x, y);
    }
    int window = -1;
};

TEST_F(Flip, DrawingOnTheShownPageWaitsForItsRefresh) {
    setactivepage(1);
    setrefreshingbgi(false);
    putpixel(5, 5, RED);
    EXPECT_EQ(shown(5, 5), 0u);
    EXPECT_EQ(shown(30, 10), yellow_on_screen);
    refreshallbgi();
    EXPECT_EQ(shown(5, 5), red_on_screen);
    EXPECT_EQ(shown(30, 10), yellow_on_screen);
}

// Drawing on the page just flipped away shows none of it: the screen turns
// to the new visual page.
TEST_F(Flip, DrawingOnThePageFlippedAwayShowsTheNewVisualPage) {
    struct Case {
        const char* name;
        bool wait_before_drawing;
    } cases[] = {{"drawn at once", false}, {"drawn after the paint", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setvisualpage(1);
        ASSERT_EQ(shown(30, 10), yellow_on_screen);
        setactivepage(1);
        setvisualpage(0);
        if (c.wait_before_drawing) {
            ASSERT_TRUE(twtest_wait_idle(window, 5000));
        }
        putpixel(5, 5, RED);
        EXPECT_EQ(shown(30, 10), 0u);
        EXPECT_EQ(shown(5, 5), 0u);
        setactivepage(0);
        setvisualpage(1);
        EXPECT_EQ(shown(5, 5), red_on_screen);
        putpixel(5, 5, BLACK);
    }
}

} // namespace
