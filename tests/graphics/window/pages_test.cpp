// Active and visual pages, swapping, and painting under the page lock.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "user/page_set.h"
#include "window_test_support.h"

namespace {

// Draws on one of a window's four pages and checks what reaches the screen, and when. Marks go
// into the active page; the window thread copies the visual page to the screen on a repaint, so
// tests wait for that thread to be idle before reading a screen pixel. Drawing and painting meet
// at the page locks: BGI__GetTarnwickDC takes the lock and BGI__ReleaseTarnwickDC gives it back,
// and the later tests hold locks on purpose to see who has to wait.
const COLORREF red = RGB(255, 0, 0);
// COLORREF keeps red in its lowest byte, 0x0000FF, while screen_pixel has it in the highest of
// three, so the two constants differ.
const uint32_t red_on_screen = 0xFF0000;

// Sets one pixel of the active page without asking for a repaint.
void mark_active_page(int x, int y) {
    HDC dc = BGI__GetTarnwickDC();
    SetPixelV(dc, x, y, red);
    BGI__ReleaseTarnwickDC();
}

class Pages : public ::testing::Test {
  protected:
    void SetUp() override { window = open_window(64, 48); }
    void TearDown() override {
        twtest_invalidation_log_stop();
        closegraph(ALL_WINDOWS);
    }
    int window = -1;
};

TEST_F(Pages, PageNumbersOutsideZeroToThreeAreIgnored) {
    for (int page : {4, -1, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(page);
        setactivepage(page);
        setvisualpage(page);
        EXPECT_EQ(getactivepage(), 0);
        EXPECT_EQ(getvisualpage(), 0);
    }
    setactivepage(3);
    setvisualpage(2);
    EXPECT_EQ(getactivepage(), 3);
    EXPECT_EQ(getvisualpage(), 2);
}

TEST_F(Pages, SetVisualPageShowsThatPage) {
    setactivepage(3);
    mark_active_page(7, 5);
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_NE(screen_pixel(window, 7, 5), red_on_screen);
    setvisualpage(3);
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 7, 5), red_on_screen);
}

TEST_F(Pages, SwapBuffersAlternatesBetweenPagesZeroAndOne) {
    // An active page 0 or 1 becomes visual and the other one active; from 2 or 3 the swap ends
    // with 1 shown and 0 active.
    struct Case {
        int active, visual_after, active_after;
    } cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        setactivepage(c.active);
        swapbuffers();
        EXPECT_EQ(getvisualpage(), c.visual_after);
        EXPECT_EQ(getactivepage(), c.active_after);
    }
    for (int i = 0; i < 4; ++i) {
        const int before = getactivepage();
        swapbuffers();
        EXPECT_EQ(getvisualpage(), before);
        EXPECT_EQ(getactivepage(), 1 - before);
    }
}

TEST_F(Pages, PageChangesRepaintTheWholeWindowEvenForTheSamePage) {
    twtest_invalidation_log_start(64);
    setvisualpage(0); // already visual
    swapbuffers();
    setactivepage(2); // changes no picture
    const std::vector<RECT> marked = invalidations_of(window);
    // One entry each from setvisualpage and swapbuffers; setactivepage adds none.
    ASSERT_EQ(marked.size(), 2u);
    for (const RECT& r : marked) {
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.top, 0);
        EXPECT_EQ(r.right, 64);
        EXPECT_EQ(r.bottom, 48);
    }
}

TEST(DoubleBuffering, HiddenPageAppearsAtOnceOnSwap) {
    const int window = open_window(64, 48, "db", true);
    EXPECT_EQ(getactivepage(), 1);
    EXPECT_EQ(getvisualpage(), 0);
    setcolor(YELLOW);
    line(0, 10, 63, 10); // refresh dropped: page 1 is hidden
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_NE(screen_pixel(window, 30, 10), 0xFFFF00u);
    swapbuffers();
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 30, 10), 0xFFFF00u);
    closegraph(window);
}

TEST_F(Pages, PaintWaitsWhileTheProgramHoldsTheLock) {
    HDC dc = BGI__GetTarnwickDC();
    ASSERT_NE(dc, nullptr);
    SetPixelV(dc, 3, 4, red);
    // Right and bottom are exclusive, so this covers the single pixel (3, 4).
    RECT rect = {3, 4, 4, 5};
    RefreshWindow(&rect);
    // The window thread is now blocked in its paint.
    EXPECT_FALSE(twtest_wait_idle(window, 200));
    EXPECT_NE(screen_pixel(window, 3, 4), red_on_screen);
    BGI__ReleaseTarnwickDC();
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(screen_pixel(window, 3, 4), red_on_screen);
}

// A paint holds the lock of the page it shows, and only that one.
TEST_F(Pages, DrawingOnAHiddenPageGoesOnWhileTheShownPageIsCopied) {
    WindowData* data = BGI__GetWindowDataPtr();
    setvisualpage(0);
    // The test takes page 0's gate itself, in place of a paint in progress.
    std::unique_lock<PageGate> painting(data->pages.load()->gates[0]);
    setactivepage(1);
    auto hidden = std::async(std::launch::async, [] { mark_active_page(1, 1); });
    // The other thread looks up the active page when it runs, so this wait must end before page 0
    // is made active below.
    EXPECT_EQ(hidden.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    setactivepage(0);
    auto shown = std::async(std::launch::async, [] { mark_active_page(2, 2); });
    EXPECT_EQ(shown.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    painting.unlock();
    EXPECT_EQ(shown.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // re-entrant takes lock the page once and free it with the last release
    HDC outer = BGI__GetTarnwickDC();
    HDC inner = BGI__GetTarnwickDC();
    EXPECT_EQ(outer, inner);
    BGI__ReleaseTarnwickDC();
    // One release of two leaves the gate held, and try_lock fails even on the holding thread.
    EXPECT_FALSE(data->pages.load()->gates[0].try_lock());
    BGI__ReleaseTarnwickDC();
    ASSERT_TRUE(data->pages.load()->gates[0].try_lock());
    // The successful try_lock took the gate, so later drawing or painting of page 0 would block
    // without this.
    data->pages.load()->gates[0].unlock();
}

TEST_F(Pages, TimedOutLockDrawsNothingAndReleasesNothing) {
    const DWORD timeout = BGI__LockTimeoutMs.exchange(100);
    // Puts the old time limit back when the test's scope ends, so later tests do not run with 100
    // ms.
    struct Restore {
        DWORD ms;
        ~Restore() { BGI__LockTimeoutMs = ms; }
    } restore{timeout};
    WindowData* data = BGI__GetWindowDataPtr();
    HANDLE held = CreateEventA(NULL, TRUE, FALSE, NULL);
    HANDLE done = CreateEventA(NULL, TRUE, FALSE, NULL);
    // The holder has to be another thread, because one thread may take the DC repeatedly and would
    // not time out on itself.
    std::thread holder([&] {
        data->dc_mutex.lock_for(INFINITE);
        SetEvent(held);
        WaitForSingleObject(done, INFINITE);
        data->dc_mutex.unlock();
    });
    // Without this the test thread could reach the mutex first and get a DC.
    WaitForSingleObject(held, INFINITE);
    EXPECT_EQ(BGI__GetTarnwickDC(), nullptr); // after the time limit
    BGI__ReleaseTarnwickDC();                 // must not free the holder's lock
    // A time limit of 0 returns at once; false shows that the unmatched release left the holder's
    // lock alone.
    EXPECT_FALSE(data->dc_mutex.lock_for(0));
    SetEvent(done);
    holder.join();
    EXPECT_NE(BGI__GetTarnwickDC(), nullptr);
    BGI__ReleaseTarnwickDC();
    CloseHandle(held);
    CloseHandle(done);
}

} // namespace
