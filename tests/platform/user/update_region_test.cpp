// InvalidateRect skips its lock for a rectangle already inside the pending
// update region. Once the region has been taken, the same rectangle must mark
// the window again, whichever way the region was emptied; and a skipped
// rectangle is still logged and still reaches the screen.
#include "window_fixture.h"

#include "tarnwick_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

namespace {

bool same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class UpdateRegion : public ::testing::Test {
  protected:
    void SetUp() override {
        twt::register_classes();
        hwnd = CreateWindowExA(0, "TwRecord", "u", WS_CAPTION, 0, 0, 106, 78, nullptr, nullptr,
                               nullptr, nullptr); // client 100 x 50
        ASSERT_NE(hwnd, nullptr);
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void TearDown() override {
        if (hwnd != nullptr) DestroyWindow(hwnd);
    }
    HWND hwnd = nullptr;
};

// One way of emptying the region; the name goes into SCOPED_TRACE so that a failure tells which
// way broke.
struct Emptying {
    const char* name;
    std::function<void(HWND)> take;
};

TEST_F(UpdateRegion, ARectangleInsideATakenRegionMarksTheWindowAgain) {
    const std::vector<Emptying> ways = {
        {"BeginPaint",
         [](HWND h) {
             // BeginPaint is what takes the region; EndPaint only completes the pair.
             PAINTSTRUCT ps;
             BeginPaint(h, &ps);
             EndPaint(h, &ps);
         }},
        {"ValidateRect(NULL)", [](HWND h) { ValidateRect(h, nullptr); }},
        {"covering ValidateRect",
         [](HWND h) {
             // This is the whole client area, so subtracting it from any pending region leaves
             // nothing, although it does not equal the marked rectangle.
             RECT all{0, 0, 100, 50};
             ValidateRect(h, &all);
         }},
    };
    // The second rectangle must lie within the first: then marking it adds no area and the update
    // rectangle stays 5, 5, 80, 40.
    const RECT big{5, 5, 80, 40}, inside{10, 10, 20, 20};
    for (const Emptying& way : ways) {
        SCOPED_TRACE(way.name);
        InvalidateRect(hwnd, &big, FALSE);
        InvalidateRect(hwnd, &inside, FALSE); // inside the pending region
        RECT u;
        ASSERT_TRUE(GetUpdateRect(hwnd, &u, FALSE));
        EXPECT_TRUE(same(u, big));
        way.take(hwnd);
        // The region has to be empty here, or the next mark would again fall inside a pending
        // region and prove nothing.
        ASSERT_FALSE(GetUpdateRect(hwnd, &u, FALSE));
        // If the skip still compared against the region already taken, this mark would be lost.
        // The result must be exactly 10, 10, 20, 20, which also shows that the old area has not
        // come back.
        InvalidateRect(hwnd, &inside, FALSE);
        ASSERT_TRUE(GetUpdateRect(hwnd, &u, FALSE));
        EXPECT_TRUE(same(u, inside));
        MSG m;
        EXPECT_TRUE(PeekMessageA(&m, hwnd, WM_PAINT, WM_PAINT, PM_NOREMOVE));
        // Leaves the region empty for the next way in the list.
        ValidateRect(hwnd, nullptr);
    }
}

TEST_F(UpdateRegion, InsideRectanglesAreLoggedAndStillAskForErasing) {
    const RECT big{0, 0, 60, 30}, inside{1, 2, 3, 4};
    twtest_invalidation_log_start(8);
    InvalidateRect(hwnd, &big, FALSE);
    InvalidateRect(hwnd, &inside, FALSE);
    // Adds no area but asks for erasing, so it must not be skipped entirely: fErase below depends
    // on this call alone.
    InvalidateRect(hwnd, &inside, TRUE);
    twtest_invalidation_log_stop();
    ASSERT_EQ(twtest_invalidation_log_count(), 3u);
    twtest_rect r;
    // Entries count from 0, so this is the third call, one of the two that lay inside the pending
    // region.
    ASSERT_TRUE(twtest_invalidation_log_get(2, &r));
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 2);
    EXPECT_EQ(r.right, 3);
    EXPECT_EQ(r.bottom, 4);
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EXPECT_TRUE(ps.fErase);
    EXPECT_TRUE(same(ps.rcPaint, big));
    EndPaint(hwnd, &ps);
}

// A watch says a rectangle is pending only while it lies inside the update
// region, never while marks are logged, and nothing once the window is gone.
TEST_F(UpdateRegion, AWatchSeesThePendingRegionAndOutlivesTheWindow) {
    EXPECT_EQ(TwWatchUpdate(nullptr), nullptr);
    TwUpdateWatch* watch = TwWatchUpdate(hwnd);
    ASSERT_NE(watch, nullptr);
    const RECT big{5, 5, 80, 40}, inside{10, 10, 20, 20}, across{70, 10, 90, 20};
    EXPECT_FALSE(TwUpdatePending(watch, &inside)) << "a clean window";
    InvalidateRect(hwnd, &big, FALSE);
    EXPECT_TRUE(TwUpdatePending(watch, &inside));
    EXPECT_TRUE(TwUpdatePending(watch, &big));
    EXPECT_FALSE(TwUpdatePending(watch, &across));
    twtest_invalidation_log_start(4);
    EXPECT_FALSE(TwUpdatePending(watch, &inside)) << "while marks are logged";
    twtest_invalidation_log_stop();
    ValidateRect(hwnd, nullptr);
    EXPECT_FALSE(TwUpdatePending(watch, &inside)) << "after the region was taken";
    InvalidateRect(hwnd, &big, FALSE);
    DestroyWindow(hwnd);
    hwnd = nullptr;
    EXPECT_FALSE(TwUpdatePending(watch, &inside)) << "after the window went";
    TwReleaseUpdateWatch(watch);
}

// Another thread keeps marking rectangles while the window's own thread
// paints: after each paint, a rectangle inside what was just painted must
// bring a paint of its own.
TEST(UpdateRegionThreads, AMarkAfterAPaintBringsAnotherPaint) {
    twt::register_classes();
    std::mutex m;
    // Filled by the hook on the window's thread and read by the test's thread, so both hold m
    // while using it. The hook itself is guarded by the recorder's own mutex.
    std::vector<RECT> painted;
    // Declared after m and painted but before the window, so on every exit, a failed ASSERT
    // included, the window goes first, then the hook, and only then the locals that the hook
    // refers to.
    struct Unhook {
        ~Unhook() {
            std::lock_guard lock(twt::recorder().m);
            twt::recorder().hook = nullptr;
        }
    } unhook;
    {
        std::lock_guard lock(twt::recorder().m);
        twt::recorder().hook = [&](HWND h, UINT message, WPARAM, LPARAM, LRESULT& result) {
            if (message != WM_PAINT) return false;
            PAINTSTRUCT ps;
            BeginPaint(h, &ps);
            EndPaint(h, &ps);
            std::lock_guard plock(m);
            painted.push_back(ps.rcPaint);
            result = 0;
            return true;
        };
    }
    twt::WindowParams params;
    params.cls = "TwRecordPlain";
    twt::WindowThread window(params, 7);
    ASSERT_NE(window.hwnd(), nullptr);
    const RECT inside{3, 3, 9, 9};
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < 500; ++k) {
            // For k = 130 this is 10, 10, 40, 30. For k = 0 it is 0, 0, 30, 20, which covers the
            // rectangle marked after the burst.
            const RECT r{k % 60, k % 40, k % 60 + 30, k % 40 + 20};
            InvalidateRect(window.hwnd(), &r, FALSE);
        }
        // Paints caused by the burst must be over before the list is cleared, or a late one would
        // be counted with the single mark below.
        ASSERT_TRUE(twt::settle(window));
        {
            std::lock_guard lock(m);
            painted.clear();
        }
        InvalidateRect(window.hwnd(), &inside, FALSE);
        ASSERT_TRUE(twt::settle(window));
        std::lock_guard lock(m);
        // No entry would mean the mark was dropped against a region already painted; a second one
        // would be a paint nobody asked for.
        ASSERT_EQ(painted.size(), 1u) << "round " << round;
        EXPECT_TRUE(same(painted[0], inside));
    }
    EXPECT_TRUE(window.stop());
}

} // namespace
