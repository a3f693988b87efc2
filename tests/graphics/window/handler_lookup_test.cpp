// A mouse handler looks up the current window on its window thread while the
// program's thread opens windows.
#include <gtest/gtest.h>

#include <atomic>

#include "window_test_support.h"

namespace {

std::atomic<int> handler_calls{0};
std::atomic<int> bad_sizes{0};

void measure_current(int, int) {
    const int maxx = getmaxx();
    if (maxx != 99 && maxx != 19) ++bad_sizes;
    ++handler_calls;
}

TEST(MouseHandlerLookup, HandlerFindsTheCurrentWindowWhileTheTableGrows) {
    handler_calls = 0;
    bad_sizes = 0;
    const int first = open_window(100, 100);
    registermousehandler(WM_MOUSEMOVE, measure_current);
    // The table grows (and moves its storage) while the handler looks up.
    const int opened = 40;
    for (int i = 0; i < opened; ++i) {
        ASSERT_GE(initwindow(20, 20, "more"), 0);
        twtest_mouse_move(first, i, i + 1);
    }
    ASSERT_TRUE(twtest_wait_idle(first, 5000));
    EXPECT_GT(handler_calls.load(), 0);
    EXPECT_EQ(bad_sizes.load(), 0);
    closegraph(ALL_WINDOWS);
}

} // namespace
