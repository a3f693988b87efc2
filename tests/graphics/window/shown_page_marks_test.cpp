// Text and a repeated setvisualpage ask for what changed on the shown page,
// not for the whole window, and the screen still ends up showing all of it.
#include <gtest/gtest.h>

#include <vector>

#include "window_test_support.h"

namespace {

const int width = 640, height = 400;

uint32_t to_screen(COLORREF c) {
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

bool is_whole(const RECT& r) {
    return r.left <= 0 && r.top <= 0 && r.right >= width && r.bottom >= height;
}

class ShownPageMarks : public ::testing::Test {
  protected:
    void SetUp() override {
        window = open_window(width, height);
        setvisualpage(0); // a whole-window mark: the screen shows page 0
        ASSERT_TRUE(twtest_wait_idle(window, 5000));
        twtest_invalidation_log_start(256);
    }
    void TearDown() override {
        twtest_invalidation_log_stop();
        closegraph(ALL_WINDOWS);
    }
    std::vector<RECT> marked() const { return invalidations_of(window); }
    // Whether the screen shows every pixel of the active page.
    bool screen_is_page() {
        EXPECT_TRUE(twtest_wait_idle(window, 5000));
        std::vector<uint32_t> screen(size_t{width} * height);
        int w = 0, h = 0;
        twtest_screenshot(window, screen.data(), screen.size(), &w, &h);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (screen[size_t(y) * width + x] != to_screen(converttorgb(getpixel(x, y))))
                    return false;
        return true;
    }
    int window = -1;
};

TEST_F(ShownPageMarks, SetVisualPageOfTheShownPageAsksOnlyForWhatIsUnmarked) {
    setvisualpage(0);
    EXPECT_TRUE(marked().empty());
    setrefreshingbgi(false);
    line(10, 10, 50, 20);
    putpixel(100, 5, WHITE);
    EXPECT_TRUE(marked().empty());
    setvisualpage(0);
    const std::vector<RECT> rects = marked();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].left, 10);
    EXPECT_EQ(rects[0].top, 5);
    EXPECT_EQ(rects[0].right, 101);
    EXPECT_EQ(rects[0].bottom, 21);
    EXPECT_TRUE(screen_is_page());
    setvisualpage(0);
    EXPECT_EQ(marked().size(), 1u);
    // Another page is marked whole.
    setvisualpage(1);
    ASSERT_EQ(marked().size(), 2u);
    EXPECT_TRUE(is_whole(marked()[1]));
}

TEST_F(ShownPageMarks, TextAsksForABoxThatHoldsAllOfItsPixels) {
    struct Case {
        const char* name;
        int font, direction, size, horiz, vert;
    } cases[] = {
        {"default", DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT},
        {"triplex large centred", TRIPLEX_FONT, HORIZ_DIR, 4, CENTER_TEXT, CENTER_TEXT},
        {"gothic right bottom", GOTHIC_FONT, HORIZ_DIR, 3, RIGHT_TEXT, BOTTOM_TEXT},
        {"sans serif upwards", SANS_SERIF_FONT, VERT_DIR, 3, CENTER_TEXT, TOP_TEXT},
        {"default upwards", DEFAULT_FONT, VERT_DIR, 2, LEFT_TEXT, BOTTOM_TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cleardevice();
        ASSERT_TRUE(twtest_wait_idle(window, 5000));
        twtest_invalidation_log_start(256);
        settextstyle(c.font, c.direction, c.size);
        settextjustify(c.horiz, c.vert);
        outtextxy(width / 2, height / 2, const_cast<char*>("Wgjy"));
        const std::vector<RECT> rects = marked();
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_FALSE(is_whole(rects[0]));
        EXPECT_TRUE(screen_is_page());
    }
}

// Text is shown whatever automatic refreshing is, and with it every drawing
// on the shown page that was left unmarked.
TEST_F(ShownPageMarks, TextAlsoShowsDrawingLeftUnmarked) {
    setrefreshingbgi(false);
    setcolor(YELLOW);
    line(5, 150, 300, 150);
    outtextxy(20, 20, const_cast<char*>("Hi"));
    ASSERT_EQ(marked().size(), 1u);
    EXPECT_TRUE(screen_is_page());
    EXPECT_EQ(screen_pixel(window, 200, 150), to_screen(converttorgb(YELLOW)));
}

} // namespace
