// The window screen's way to the server: rectangles put through MIT-SHM and
// through PutImage (in request-sized pieces) land exactly where they belong.
#include "backend/x11/connection.h"
#include "backend/x11/screen_image.h"

#include "x_display.h"

#include <gtest/gtest.h>

using namespace tw::x11;

namespace {

constexpr uint32_t background = 0x123456;

uint32_t pattern(int x, int y) {
    return static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
}

struct PresentTest : ::testing::TestWithParam<bool> {};

TEST_P(PresentTest, PutRectangleLandsAtItsPlaceAndNowhereElse) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const bool shm = GetParam();
    auto conn = Connection::open();
    ASSERT_TRUE(conn);
    if (shm && !conn->has_shm()) GTEST_SKIP() << "no MIT-SHM on this server";
    // Requests of 256 KiB, the core protocol's limit: the picture takes
    // many PutImage requests.
    conn->cap_request_bytes(262140);
    const int w = 1000, h = 700;
    xcb_connection_t* c = conn->xcb();
    xcb_window_t win = xcb_generate_id(c);
    const uint32_t values[] = {background};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, win, conn->screen()->root, 0, 0, w + 20, h + 20, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL,
                      values);
    xcb_map_window(c, win);
    xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, win, 0, nullptr);
    conn->sync();

    ScreenImage image(*conn, w, h, shm);
    ASSERT_EQ(image.uses_shm(), shm);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            image.pixels()[y * w + x] = pattern(x, y);

    // Part of the image (partly outside it: clipped), moved by (10, 5).
    image.put(win, gc, 100, 50, 1300, 1200, 10, 5);
    // Then the whole image.
    image.put(win, gc, -5, -5, w + 5, h + 5, 20, 20);

    auto display = e2e::XDisplay::open();
    e2e::Picture part = display->picture(win, 0, 0, w + 20, h + 20);
    ASSERT_EQ(part.width, w + 20);
    long wrong = 0;
    for (int y = 0; y < h + 20; y++) {
        for (int x = 0; x < w + 20; x++) {
            uint32_t want = background;
            if (x >= 20 && y >= 20)
                want = pattern(x - 20, y - 20);
            else if (x >= 110 && x < w + 10 && y >= 55 && y < h + 5)
                want = pattern(x - 10, y - 5);
            wrong += part.at(x, y) != want;
        }
    }
    EXPECT_EQ(wrong, 0);
    xcb_free_gc(c, gc);
    xcb_destroy_window(c, win);
    conn->sync();
}

INSTANTIATE_TEST_SUITE_P(Paths, PresentTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Shm" : "PutImage"; });

} // namespace
