// What the window thread creates: outer size, styles, system menu, pages;
// and what happens when a window cannot be made.
#include <gtest/gtest.h>

#include <string>

#include "window_test_support.h"

namespace {

// Opens windows with chosen sizes, titles and positions and compares what the platform reports
// about them with what was asked for. A test takes the number initwindow returns, finds the window
// handle under it in BGI__WindowTable and queries rectangle, style, menu or hit test; the page
// bitmaps are reached through the window's record. Refused sizes are checked by comparing counts
// taken before and after the attempt. The fixture closes all windows after each test, so none
// carries over into the next.
class Creation : public ::testing::Test {
  protected:
    void TearDown() override { closegraph(ALL_WINDOWS); }
};

// Right and bottom edges lie one past the last pixel, so plain differences give the size with
// frame and caption.
SIZE outer_size(int window) {
    RECT rect;
    GetWindowRect(BGI__WindowTable[window], &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// A memory DC carries no size of its own, so the size is read from the bitmap selected into it. If
// GetObjectA fails, the zeroed struct gives 0 x 0, which matches no expected page.
SIZE bitmap_size(HDC dc) {
    BITMAP info = {};
    GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

TEST_F(Creation, PlacementAndOuterSizeAddFrameAndCaptionOnlyWithTitle) {
    const int frame_x = GetSystemMetrics(SM_CXDLGFRAME);
    const int frame_y = GetSystemMetrics(SM_CYDLGFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    ASSERT_GT(caption, 0);
    struct Case {
        const char* title;
        int caption;
    } cases[] = {{"titled", caption}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const int window = initwindow(640, 480, c.title, 30, 40);
        ASSERT_GE(window, 0);
        RECT placed;
        GetWindowRect(BGI__WindowTable[window], &placed);
        EXPECT_EQ(placed.left, 30);
        EXPECT_EQ(placed.top, 40);
        const SIZE outer = outer_size(window);
        EXPECT_EQ(outer.cx, 640 + 2 * frame_x);
        // The frame counts twice, the caption once: with a 3 pixel frame and a 20 pixel caption,
        // 480 becomes 506 with a title and 486 without.
        EXPECT_EQ(outer.cy, 480 + c.caption + 2 * frame_y);
        RECT client;
        GetClientRect(BGI__WindowTable[window], &client);
        EXPECT_EQ(client.right - client.left, 640);
        EXPECT_EQ(client.bottom - client.top, 480);
        WindowData* data = BGI__GetWindowDataPtr(NULL);
        for (int page = 0; page < 4; ++page) {
            const SIZE size = bitmap_size(data->page_dc[page]);
            EXPECT_EQ(size.cx, 640) << "page " << page;
            EXPECT_EQ(size.cy, 480) << "page " << page;
        }
    }
}

TEST_F(Creation, StyleAndSystemMenuFollowTheTitle) {
    const int titled = initwindow(100, 80, "with menu");
    HWND hwnd = BGI__WindowTable[titled];
    const LONG_PTR style = GetWindowLongA(hwnd, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);

    const int count = twtest_system_menu_count(titled);
    ASSERT_GE(count, 6);
    struct Item {
        unsigned flags, id;
        const char* text;
    } expected[] = {{MF_SEPARATOR, 0, ""},
                    {MF_STRING, 4, "Save image as..."},
                    {MF_STRING, 1, "Print 2\" wide..."},
                    {MF_STRING, 2, "Print 4.5\" wide..."},
                    {MF_STRING, 3, "Print 7\" wide..."},
                    {MF_SEPARATOR, 0, ""}};
    for (int i = 0; i < 6; ++i) {
        unsigned flags = 0, id = 0;
        char text[64] = "";
        // The library's items close the menu, so they are addressed from its end: with 13 entries,
        // i runs over positions 7 to 12.
        ASSERT_TRUE(twtest_system_menu_item(titled, count - 6 + i, &flags, &id, text, sizeof text));
        // MF_STRING is 0, so the masked value equals the expected flags for both kinds of entry.
        EXPECT_EQ(flags & MF_SEPARATOR, expected[i].flags) << i;
        if (expected[i].flags == MF_STRING) {
            EXPECT_EQ(id, expected[i].id) << i;
            EXPECT_STREQ(text, expected[i].text);
        }
    }
    // The library's own commands answer 0.
    EXPECT_EQ(SendMessageA(hwnd, WM_SYSCOMMAND, 2, 0), 0);

    const int untitled = initwindow(100, 80, "");
    EXPECT_EQ(twtest_system_menu_count(untitled), -1);
    EXPECT_EQ(GetWindowLongA(BGI__WindowTable[untitled], GWL_STYLE) & WS_SYSMENU, 0);
}

// A title from a source saved as UTF-8 is the platform's Windows-1252 bytes.
TEST_F(Creation, Utf8TitleTakesItsCodePageBytes) {
    const int window = initwindow(100, 80, "Adivinaci\xC3\xB3n");
    // The two UTF-8 bytes C3 B3 become the single byte F3, so 12 bytes shrink to 11.
    EXPECT_EQ(BGI__GetWindowDataPtr(BGI__WindowTable[window])->title, "Adivinaci\xF3n");
}

TEST_F(Creation, FrameOfUntitledWindowDragsIt) {
    for (const char* title : {"", "titled"}) {
        SCOPED_TRACE(title);
        const int window = initwindow(100, 80, title, 200, 100);
        HWND hwnd = BGI__WindowTable[window];
        RECT outer;
        GetWindowRect(hwnd, &outer);
        POINT inside = {50, 40};
        ClientToScreen(hwnd, &inside);
        // Leftmost column, 40 pixels down: on the side frame but below a caption of usual height,
        // because on the caption a titled window would answer HTCAPTION too.
        const LPARAM frame = MAKELPARAM(outer.left, outer.top + 40);
        const LPARAM client = MAKELPARAM(inside.x, inside.y);
        EXPECT_EQ(SendMessageA(hwnd, WM_NCHITTEST, 0, client), HTCLIENT);
        const LRESULT on_frame = SendMessageA(hwnd, WM_NCHITTEST, 0, frame);
        if (title[0] == '\0')
            EXPECT_EQ(on_frame, HTCAPTION);
        else
            EXPECT_NE(on_frame, HTCAPTION);
    }
}

TEST_F(Creation, ImpossibleSizesFailCleanly) {
    closegraph(initwindow(16, 16)); // class registered, counts settle
    const int current = initwindow(32, 32);
    ASSERT_TRUE(twtest_wait_idle(current, 5000)); // its first paints are done
    const LiveCounts before = settled_live_counts(1);
    const int count = BGI__WindowCount;
    // Besides negative sizes, 100000 x 100000 fits in two ints but its 10,000,000,000 pixels
    // exceed 32 bits, and the largest int overflows as soon as a frame is added.
    struct Case {
        int width, height;
    } cases[] = {{-1, 10},
                 {10, -1},
                 {-2147483647 - 1, -2147483647 - 1},
                 {100000, 100000},
                 {2147483647, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const int boxes = twtest_message_box_count();
        testing::internal::CaptureStderr();
        EXPECT_EQ(initwindow(c.width, c.height), -1);
        const std::string stderr_text = testing::internal::GetCapturedStderr();
        EXPECT_EQ(twtest_message_box_count(), boxes + 1);
        EXPECT_STREQ(twtest_message_box_last_caption(), "Error");
        EXPECT_STRNE(twtest_message_box_last_text(), "");
        EXPECT_NE(stderr_text.find(twtest_message_box_last_text()), std::string::npos)
            << stderr_text;
        EXPECT_EQ(BGI__WindowCount, count);
        EXPECT_EQ(getcurrentwindow(), current);
        // The counts in before were taken once, ahead of the loop, so anything a refused window
        // leaves behind shows in its own case and in those after it.
        EXPECT_TRUE(live_counts_return_to(before))
            << "before: " << describe(before) << "\nafter:  " << describe(live_counts());
    }
}

TEST_F(Creation, EmptyDrawingAreaWorks) {
    const int window = initwindow(0, 0);
    ASSERT_GE(window, 0);
    EXPECT_EQ(getcurrentwindow(), window);
    // With a drawing area of 0 x 0 this line has no pixel to land on.
    line(0, 0, 10, 10);
    setvisualpage(2);
    EXPECT_EQ(getvisualpage(), 2);
    EXPECT_TRUE(twtest_wait_idle(window, 5000));
}

} // namespace
