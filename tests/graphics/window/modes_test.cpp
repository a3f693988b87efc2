// initgraph's sizes, mode ranges, error codes and messages, aspect ratio.
#include <gtest/gtest.h>

#include <string>

#include "window_test_support.h"

namespace {

// Checks what initgraph opens for each driver and mode, and the queries that go with it: mode
// ranges, error texts, mode names and aspect ratio. Sizes are measured from the window itself
// through client_size, not from the library's own answers. The error code is kept until
// graphresult reads it, and that call needs a current window, so the tests read it before closing.
// TearDown closes all windows so that none stays current for the next test.
class Modes : public ::testing::Test {
  protected:
    void TearDown() override { closegraph(ALL_WINDOWS); }
};

SIZE client_size() {
    // The sizes start at -1, which no case expects, so a call that fills in neither cannot pass.
    // The null buffer of length 0 asks for the dimensions without the pixels.
    int width = -1, height = -1;
    twtest_screenshot(getcurrentwindow(), nullptr, 0, &width, &height);
    return {width, height};
}

TEST_F(Modes, InitgraphSizesByDriverAndMode) {
    // A mode outside the driver's range still opens a window, but of size 0 by 0 and without an
    // error, as with CGA 5 or VGA -1. EGAMONO, HERCMONO and PC3270 have one size whatever the
    // mode. Unknown drivers report grInvalidDriver yet get the CGA size for the mode: driver 11
    // with mode 4 gives 640 by 200.
    struct Case {
        int driver, mode, width, height, error;
    } cases[] = {
        {CGA, 0, 320, 200, grOk},
        {CGA, 3, 320, 200, grOk},
        {CGA, 4, 640, 200, grOk},
        {CGA, 5, 0, 0, grOk},
        {MCGA, 5, 640, 480, grOk},
        {MCGA, 6, 0, 0, grOk},
        {EGA, 1, 640, 350, grOk},
        {EGA64, 0, 640, 200, grOk},
        {EGA, 2, 0, 0, grOk},
        {EGAMONO, 77, 640, 350, grOk},
        {IBM8514, 1, 1024, 768, grOk},
        {IBM8514, 2, 0, 0, grOk},
        {HERCMONO, 0, 720, 348, grOk},
        {HERCMONO, -9, 720, 348, grOk},
        {ATT400, 5, 640, 400, grOk},
        {ATT400, 6, 0, 0, grOk},
        {VGA, 0, 640, 200, grOk},
        {VGA, 1, 640, 350, grOk},
        {VGA, 2, 640, 480, grOk},
        {VGA, 7, 0, 0, grOk},
        {VGA, -1, 0, 0, grOk},
        {PC3270, 3, 720, 350, grOk},
        {11, 4, 640, 200, grInvalidDriver},
        {-5, 0, 320, 200, grInvalidDriver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "driver " << c.driver << " mode " << c.mode);
        // initgraph takes pointers and may write through them, so it gets copies and the table
        // keeps the values to compare with.
        int driver = c.driver, mode = c.mode;
        const int before = BGI__WindowCount;
        initgraph(&driver, &mode, "ignored");
        ASSERT_EQ(BGI__WindowCount, before + 1);
        EXPECT_EQ(driver, c.driver); // changed only for DETECT
        EXPECT_EQ(mode, c.mode);
        const SIZE size = client_size();
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height);
        EXPECT_EQ(graphresult(), c.error);
        EXPECT_EQ(graphresult(), grOk); // reading clears it
        closegraph(CURRENT_WINDOW);
    }
}

TEST_F(Modes, InitgraphDetectChoosesVgaHi) {
    // With DETECT both variables are outputs: the 5 given as mode is replaced by VGAHI.
    int driver = DETECT, mode = 5;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
    const SIZE size = client_size();
    EXPECT_EQ(size.cx, 640);
    EXPECT_EQ(size.cy, 480);
}

TEST_F(Modes, VgaMaxOpensTheLargestWindowTheScreenHolds) {
    int driver = VGA, mode = VGAMAX;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    const SIZE size = client_size();
    EXPECT_GT(size.cx, 640);
    EXPECT_GT(size.cy, 480);
    // The outer rectangle, frame included, must match the screen. The client area is smaller by
    // the frame, so it is only compared with 640 by 480 and with getmaxx.
    RECT outer{};
    GetWindowRect(BGI__WindowTable[getcurrentwindow()], &outer);
    EXPECT_EQ(outer.right - outer.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(outer.bottom - outer.top, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(getmaxx(), size.cx - 1);
}

TEST_F(Modes, ModeRanges) {
    // The graphresult calls below would end the program without a current window.
    initwindow(20, 20);
    // Driver -1 is no error here but answers 0 to 2, the same as VGA. EGAMONO has the single mode
    // 3, so its range starts there and not at 0.
    struct Case {
        int driver, lo, hi;
    } cases[] = {{-1, 0, 2},     {CGA, 0, 4},     {MCGA, 0, 5},    {EGA, 0, 1},
                 {EGA64, 0, 1},  {EGAMONO, 3, 3}, {IBM8514, 0, 1}, {HERCMONO, 0, 0},
                 {ATT400, 0, 5}, {VGA, 0, 2},     {PC3270, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        // 99 lies outside the expected ranges, so an output left unwritten fails the comparison.
        int lo = 99, hi = 99;
        getmoderange(c.driver, &lo, &hi);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        EXPECT_EQ(graphresult(), grOk);
    }
    // int{DETECT} gives the braced list one element type, which the loop needs to deduce it.
    for (int driver : {int{DETECT}, -2, 11, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(driver);
        int lo = 99, hi = 99;
        getmoderange(driver, &lo, &hi);
        EXPECT_EQ(lo, -1);
        EXPECT_EQ(hi, -1);
        EXPECT_EQ(graphresult(), grInvalidDriver);
    }
}

TEST_F(Modes, ErrorMessages) {
    // Indexed by the negated code: -3 finds "Device driver not found" at index 3. Codes above 0 or
    // below -15 have no text and give a null pointer.
    const char* const expected[16] = {"No error",
                                      "Graphics not installed",
                                      "Graphics hardware not detected",
                                      "Device driver not found",
                                      "Invalid device driver file",
                                      "Insufficient memory to load driver",
                                      "Out of memory in scan fill",
                                      "Out of memory in flood fill",
                                      "Font file not found",
                                      "Not enough meory to load font",
                                      "Invalid mode for selected driver",
                                      "Graphics error",
                                      "Graphics I/O error",
                                      "Invalid font file",
                                      "Invalid font number",
                                      "Invalid device number"};
    for (int code = 0; code >= -15; --code)
        EXPECT_STREQ(grapherrormsg(code), expected[-code]);
    for (int code : {1, -16, 2147483647, -2147483647 - 1})
        EXPECT_EQ(grapherrormsg(code), nullptr);
}

TEST_F(Modes, ModeNameIsOneBufferFilledFromTheCurrentWindow) {
    const int big = initwindow(640, 480);
    const int small = initwindow(500, 500);
    setcurrentwindow(big);
    // The argument has no influence; the text comes from the size of the current window. The next
    // call overwrites the same buffer, so a caller that wants to keep a name must copy it.
    char* first = getmodename(7);
    EXPECT_STREQ(first, "640*480 VGAHI");
    setcurrentwindow(small);
    char* second = getmodename(-3);
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "500*500 VGAHI");
}

TEST_F(Modes, AspectRatioIsStoredPerWindow) {
    const int a = initwindow(20, 20);
    int x = 0, y = 0;
    getaspectratio(&x, &y);
    EXPECT_EQ(x, 10000);
    EXPECT_EQ(y, 10000);
    setaspectratio(3, 4);
    getaspectratio(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    initwindow(20, 20);
    getaspectratio(&x, &y);
    EXPECT_EQ(x, 10000);
    setcurrentwindow(a);
    // Window a still holds 3 and 4 from before; graphdefaults brings its ratio back to 10000.
    graphdefaults();
    getaspectratio(&x, &y);
    EXPECT_EQ(y, 10000);
}

TEST_F(Modes, SetGraphModeResetsPagesAndClearsTheActivePage) {
    open_window(40, 30, "db", true);
    WindowData* data = BGI__GetWindowDataPtr();
    setactivepage(0);
    setcolor(YELLOW);
    line(0, 5, 39, 5); // on page 0, which is visual
    // Page 3 is made active so that the return to page 1 can be seen. A double-buffered window
    // starts with page 1 active and page 0 visual, and setgraphmode goes back to that pair.
    setactivepage(3);
    setbkcolor(RED);
    setgraphmode(0);
    EXPECT_EQ(getactivepage(), 1);
    EXPECT_EQ(getvisualpage(), 0);
    EXPECT_EQ(getbkcolor(), BLACK);
    EXPECT_EQ(GetPixel(data->page_dc[1], 10, 10), converttorgb(BLACK)); // page 1 cleared
    EXPECT_EQ(GetPixel(data->page_dc[0], 10, 5), converttorgb(YELLOW)); // shown page kept
}

} // namespace
