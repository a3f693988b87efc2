// Which window each thread draws on: a thread that opened or chose a window
// keeps its own, the others follow the process-wide current window.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "window_test_support.h"

namespace {

// A thread that runs the calls it is given, one at a time, and outlives them.
class Actor {
  public:
    Actor() : thread_([this] { loop(); }) {}
    ~Actor() {
        run([this] { done_ = true; });
        thread_.join();
    }
    void run(std::function<void()> call) {
        std::unique_lock<std::mutex> lock(m_);
        call_ = std::move(call);
        cv_.notify_all();
        cv_.wait(lock, [this] { return !call_; });
    }

  private:
    void loop() {
        std::unique_lock<std::mutex> lock(m_);
        while (!done_) {
            cv_.wait(lock, [this] { return bool(call_); });
            call_();
            call_ = nullptr;
            cv_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::function<void()> call_;
    bool done_ = false;
    std::thread thread_;
};

// The window (of `a`, `b`) whose active page has `color` at (x, y); -1 for
// neither. Read through the records, choosing no window.
int window_with_pixel(int a, int b, int x, int y, int color) {
    int found = -1;
    for (int window : {a, b}) {
        WindowData* data = BGI__GetWindowDataPtr(BGI__WindowTable[window]);
        HDC dc = BGI__LockPages(data);
        const COLORREF value = GetPixel(dc, x, y);
        BGI__UnlockPages(data);
        if (value == BGI__Colors[color]) found = found == -1 ? window : -2;
    }
    return found;
}

int handler_x = 0;
void draw_at_click(int x, int y) {
    handler_x = x;
    putpixel(x, y, LIGHTRED);
}

TEST(CurrentWindowThreads, EachThreadDrawsWhereItsRulesSay) {
    Actor a, b, worker;
    int wa = -1, wb = -1;
    a.run([&] { wa = initwindow(64, 16, "a"); });
    b.run([&] { wb = initwindow(64, 16, "b"); });
    ASSERT_GE(wa, 0);
    ASSERT_GE(wb, 0);
    a.run([] { registermousehandler(WM_LBUTTONDOWN, draw_at_click); });

    struct Row {
        const char* after;
        std::function<void()> step;
        int a, b, worker, handler; // 0: window a, 1: window b
    };
    const Row rows[] = {
        {"both opened (b last)", [] {}, 0, 1, 1, 1},
        {"a chooses b", [&] { a.run([&] { setcurrentwindow(wb); }); }, 1, 1, 1, 1},
        {"b chooses a", [&] { b.run([&] { setcurrentwindow(wa); }); }, 1, 0, 0, 0},
        {"a chooses a closed number", [&] { a.run([] { setcurrentwindow(-1); }); }, 1, 0, 0, 0},
        {"a chooses a", [&] { a.run([&] { setcurrentwindow(wa); }); }, 0, 0, 0, 0},
        {"b chooses b", [&] { b.run([&] { setcurrentwindow(wb); }); }, 0, 1, 1, 1},
    };
    int x = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.after);
        row.step();
        const int expect[] = {row.a, row.b, row.worker, row.handler};
        Actor* actors[] = {&a, &b, &worker};
        for (int who = 0; who < 3; ++who) {
            const int color = 1 + who;
            int reported = -9;
            actors[who]->run([&] {
                reported = getcurrentwindow();
                putpixel(x, 0, color);
            });
            const int want = expect[who] == 0 ? wa : wb;
            EXPECT_EQ(reported, want) << "actor " << who;
            EXPECT_EQ(window_with_pixel(wa, wb, x, 0, color), want) << "actor " << who;
            ++x;
        }
        // The handler of window a runs on a's window thread, which never chose.
        b.run([&] { twtest_click(wa, TWTEST_LEFT, x, 0); });
        ASSERT_TRUE(twtest_wait_idle(wa, 5000));
        EXPECT_EQ(handler_x, x);
        const int want = expect[3] == 0 ? wa : wb;
        EXPECT_EQ(window_with_pixel(wa, wb, x, 0, LIGHTRED), want) << "handler";
        ++x;
    }
    a.run([&] {
        setcurrentwindow(wa);
        registermousehandler(WM_LBUTTONDOWN, NULL);
    });
    closegraph(wa);
    closegraph(wb);
}

// A thread that opened the current window ends: the window stays current
// for the threads that follow the process-wide one.
TEST(CurrentWindowThreads, AThreadEndingWhileItsWindowIsCurrent) {
    int window = -1;
    std::thread([&] {
        window = initwindow(32, 16, "");
        putpixel(1, 1, GREEN);
    }).join();
    int seen = -9, color = -9;
    std::thread([&] {
        seen = getcurrentwindow();
        color = getpixel(1, 1);
    }).join();
    EXPECT_EQ(seen, window);
    EXPECT_EQ(color, GREEN);
    closegraph(window);
}

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
// Another thread closes the window a thread has as its own: that thread has
// no current window, and its next drawing call shows the no-window box and
// ends the program.
TEST(CurrentWindowThreads, OwnWindowClosedByAnotherThread) {
    EXPECT_EXIT(
        {
            const int own = initwindow(32, 16, "");
            putpixel(0, 0, WHITE);
            std::thread([own] {
                initwindow(32, 16, "");
                closegraph(own);
            }).join();
            if (getcurrentwindow() != NO_CURRENT_WINDOW) std::exit(3);
            putpixel(0, 0, WHITE);
            std::exit(4);
        },
        ::testing::ExitedWithCode(0),
        "Drawing operation was attempted when there was no current window.");
}

// Eight threads each open a window, draw on it and close it, over and over:
// closing the current window closes the thread's own only, and no thread is
// ever left drawing without a current window (that would end the program
// with status 0 before the end). Exits 3 when every thread saw its own
// pixels.
[[noreturn]] void open_draw_close_on_eight_threads() {
    twtest_use_headless();
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &wrong] {
            for (int round = 0; round < 5; ++round) {
                const int window = initwindow(48, 32, "");
                setcolor(1 + t);
                line(0, t, 47, t);
                putpixel(t, 20, 1 + t);
                if (getpixel(t, 20) != 1 + t || getpixel(40, t) != 1 + t ||
                    getcurrentwindow() != window)
                    ++wrong;
                closegraph(CURRENT_WINDOW);
            }
        });
    for (std::thread& t : threads)
        t.join();
    std::exit(wrong == 0 ? 3 : 4);
}

TEST(CurrentWindowThreads, EightThreadsOpenDrawAndCloseTheirOwnWindows) {
    EXPECT_EXIT(open_draw_close_on_eight_threads(), ::testing::ExitedWithCode(3), "");
}
#endif

} // namespace
