// Closing a window while other threads use it: drawing and polling threads,
// a waiting getch, and mouse handlers with messages still queued.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "window_test_support.h"

namespace {

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
const char* const no_window = "Drawing operation was attempted when there was no current window.";

struct Use {
    const char* what;
    void (*run)(int i);
};

// Each keeps calling into the current window until the program ends.
const Use uses[] = {
    {"putpixel", [](int i) { putpixel(i % 300, 5, i % 16); }},
    {"kbhit", [](int) { kbhit(); }},
    {"setcolor", [](int i) { setcolor(i % 16); }},
    {"setlinestyle", [](int i) { setlinestyle(i % 4, 0x0F0F, 1 + i % 3); }},
    {"settextstyle", [](int i) { settextstyle(i % 5, i % 2, 1 + i % 4); }},
    {"bar", [](int i) { bar(0, 0, i % 50, 10); }},
    {"outtextxy", [](int i) { outtextxy(i % 50, 20, "x"); }},
    {"ismouseclick", [](int) { ismouseclick(WM_LBUTTONDOWN); }},
    {"getpixel", [](int i) { getpixel(i % 300, 5); }},
    {"refresh", [](int) { refreshallbgi(); }},
};

// The other thread gets what a program gets without a window: the error box
// and exit status 0, never a crash.
TEST(ClosingWhileInUse, OtherThreadsEndWithTheNoWindowBox) {
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        EXPECT_EXIT(
            {
                initwindow(320, 60, "busy");
                std::thread user([&] {
                    for (int i = 0;; ++i)
                        use.run(i);
                });
                delay(50);
                closegraph();
                user.join();
                std::exit(3); // the user thread cannot stop on its own
            },
            ::testing::ExitedWithCode(0), no_window);
    }
}
#endif

// A thread waiting in getch wakes with 0 when another thread closes the
// window, whichever of the two is the program's thread.
TEST(ClosingWhileInUse, WaitingGetchReturnsZero) {
    for (bool close_from_other_thread : {false, true}) {
        SCOPED_TRACE(close_from_other_thread ? "closed by another thread" : "closed by main");
        const int window = open_window(40, 30);
        auto result = std::make_shared<std::promise<int>>();
        std::future<int> key = result->get_future();
        std::atomic<bool> waiting{false};
        // Detached: should getch never return, the test fails instead of hanging.
        std::thread([result, &waiting] {
            waiting = true;
            result->set_value(getch());
        }).detach();
        ASSERT_TRUE(wait_until([&] { return waiting.load(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(30)); // into its wait
        if (close_from_other_thread)
            std::thread([window] { closegraph(window); }).join();
        else
            closegraph(window);
        ASSERT_EQ(key.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        EXPECT_EQ(key.get(), 0);
    }
}

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
std::atomic<int> circles_drawn{0};

// Slow enough that most moves are still queued when the window closes.
void draw_circle(int x, int y) {
    circle(x, y, 5);
    ++circles_drawn;
    delay(1);
}

// Mouse messages still queued when the window goes reach no handler: no
// false box, and the program ends with its own status.
TEST(ClosingWhileInUse, QueuedMouseMessagesReachNoHandlerAfterClosing) {
    EXPECT_EXIT(
        {
            const int window = open_window(200, 200, "mouse");
            registermousehandler(WM_MOUSEMOVE, draw_circle);
            for (int i = 0; i < 1000; ++i)
                twtest_mouse_move(window, i % 200, (i * 7) % 200);
            wait_until([] { return circles_drawn > 0; });
            closegraph();
            settled_live_counts(0); // the window thread has ended
            std::exit(twtest_message_box_count() == 0 && circles_drawn < 1000 ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}
#endif

// A thread that drew on a window keeps its record valid after another thread
// closed it; the record and its handles go when that thread ends.
TEST(ClosingWhileInUse, RecordsOfClosedWindowsAreReleased) {
    closegraph(initwindow(16, 16));
    const LiveCounts before = settled_live_counts();
    std::thread([] {
        const int window = initwindow(40, 30);
        putpixel(1, 1, RED);
        std::thread([window] { closegraph(window); }).join();
    }).join();
    EXPECT_TRUE(live_counts_return_to(before))
        << "before: " << describe(before) << "\nafter:  " << describe(live_counts());
}

} // namespace
