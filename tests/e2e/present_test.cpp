// The window screen's way to the server: rectangles put through MIT-SHM and
// through PutImage (in request-sized pieces) land exactly where they belong,
// on the shared 24-bit display and on a 16-bit server of the test's own,
// where the presented rows are converted.
#include "backend/x11/connection.h"
#include "backend/x11/screen_image.h"

#include "own_server.h"
#include "x_display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

using namespace tw::x11;

namespace {

constexpr uint32_t background = 0x123456;

uint32_t pattern(int x, int y) {
    return static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
}

// Sets DISPLAY for the life of the object.
class DisplayScope {
  public:
    explicit DisplayScope(const std::string& name) {
        if (const char* d = std::getenv("DISPLAY")) saved_ = d;
        setenv("DISPLAY", name.c_str(), 1);
    }
    ~DisplayScope() {
        if (saved_.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", saved_.c_str(), 1);
    }

  private:
    std::string saved_;
};

struct PresentTest : ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(PresentTest, PutRectangleLandsAtItsPlaceAndNowhereElse) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const auto [shm, depth] = GetParam();
    std::unique_ptr<e2e::OwnServer> server;
    std::unique_ptr<DisplayScope> scope;
    // 16-bit pixels keep the top 5, 6 and 5 bits of each channel.
    uint32_t kept = 0xFFFFFF;
    if (depth == 16) {
        server = e2e::OwnServer::start("1100x800x16");
        ASSERT_TRUE(server);
        scope = std::make_unique<DisplayScope>(server->display());
        kept = 0xF8FCF8;
    }
    auto conn = Connection::open();
    ASSERT_TRUE(conn);
    ASSERT_EQ(conn->format().native(), depth == 24);
    if (shm && !conn->has_shm()) GTEST_SKIP() << "no MIT-SHM on this server";
    // Requests of 256 KiB, the core protocol's limit: the picture takes
    // many PutImage requests.
    conn->cap_request_bytes(262140);
    // An odd width: 16-bit rows end in padding.
    const int w = 999, h = 700;
    xcb_connection_t* c = conn->xcb();
    xcb_window_t win = xcb_generate_id(c);
    const uint32_t values[] = {conn->pixel(background)};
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

    auto display = e2e::XDisplay::open();
    ASSERT_TRUE(display);
    // Pixels of the window that differ from `want(x, y)`.
    auto wrong = [&](auto want) {
        e2e::Picture pic = display->picture(win, 0, 0, w + 20, h + 20);
        if (pic.width != w + 20) return -1L;
        long n = 0;
        for (int y = 0; y < h + 20; y++)
            for (int x = 0; x < w + 20; x++)
                n += (pic.at(x, y) & kept) != (want(x, y) & kept);
        return n;
    };
    // Part of the image (partly outside it: clipped), moved by (10, 5).
    image.put(win, gc, 100, 50, 1300, 1200, 10, 5);
    EXPECT_EQ(wrong([&](int x, int y) {
                  return x >= 110 && x < w + 10 && y >= 55 && y < h + 5 ? pattern(x - 10, y - 5)
                                                                        : background;
              }),
              0);
    // Then the whole image.
    image.put(win, gc, -5, -5, w + 5, h + 5, 20, 20);
    EXPECT_EQ(wrong([&](int x, int y) {
                  if (x >= 20 && y >= 20) return pattern(x - 20, y - 20);
                  return background;
              }),
              0);
    xcb_free_gc(c, gc);
    xcb_destroy_window(c, win);
    conn->sync();
}

INSTANTIATE_TEST_SUITE_P(Paths, PresentTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(24, 16)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Shm" : "PutImage") +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
