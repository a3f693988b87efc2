// The window table changed from several threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "window_test_support.h"

namespace {

// Threads open, switch to and close windows at the same time: every window
// gets its own number, none is lost, and everything is released.
TEST(TableThreads, ConcurrentOpeningSwitchingAndClosing) {
    // One window is opened and closed before the baseline is taken, so whatever the library makes
    // once and keeps is already counted in `before`.
    closegraph(initwindow(16, 16));
    const LiveCounts before = settled_live_counts();
    const int first = BGI__WindowCount;
    constexpr int kThreads = 6, kRounds = 8;
    // The outer vector has its full size before the threads start and each thread touches only its
    // own element, so no lock is needed. Only the failure count is shared, and it is atomic.
    std::vector<std::vector<int>> opened(kThreads);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const int window = initwindow(24 + t, 16 + round, "");
                if (window < 0) {
                    ++failures;
                    continue;
                }
                opened[t].push_back(window);
                // The number before this one may belong to another thread's window, which can be
                // closed at any moment, so the outcome of this switch is not checked.
                setcurrentwindow(window - 1);
                setcurrentwindow(window);
                // Odd rounds close the window of the round before: round 1 closes entry 0, round 3
                // entry 2. The loop after the rounds closes all eight again, so closing a number
                // that is already closed must do no harm.
                if (round % 2 == 1) closegraph(opened[t][round - 1]);
            }
            for (int window : opened[t])
                closegraph(window);
        });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    std::vector<int> all;
    for (const std::vector<int>& numbers : opened)
        all.insert(all.end(), numbers.begin(), numbers.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a number given twice";
    // 6 threads times 8 rounds give 48 numbers. With no duplicates, a lowest of `first` and a
    // highest of first + 47, there can be no gap either.
    ASSERT_EQ(all.size(), size_t{kThreads * kRounds});
    EXPECT_EQ(all.front(), first);
    EXPECT_EQ(all.back(), first + kThreads * kRounds - 1);
    EXPECT_EQ(BGI__WindowCount, first + kThreads * kRounds);
    EXPECT_EQ(getcurrentwindow(), NO_CURRENT_WINDOW);
    // Closing empties a window's slot but does not shrink the table, so the count stays at its
    // highest value and every new slot holds null.
    for (int window = first; window < BGI__WindowCount; ++window)
        EXPECT_EQ(BGI__WindowTable[window], nullptr) << window;
    EXPECT_TRUE(live_counts_return_to(before))
        << "before: " << describe(before) << "\nafter:  " << describe(live_counts());
}

// Two threads switching between two windows: the current window is always
// one of them, and drawing always finds it.
TEST(TableThreads, SetCurrentWindowFromTwoThreads) {
    const int a = open_window(30, 20);
    const int b = open_window(40, 20);
    std::atomic<int> strays{0};
    // The arguments are swapped between the two threads, so at the same i they ask for different
    // windows.
    auto flip = [&](int mine, int other) {
        for (int i = 0; i < 2000; ++i) {
            setcurrentwindow(i % 2 ? mine : other);
            const int current = getcurrentwindow();
            if (current != a && current != b) ++strays;
            // The other thread may switch between the two calls, so this width need not belong to
            // `current`. Either window's is accepted: 30 - 1 = 29 or 40 - 1 = 39.
            const int maxx = getmaxx();
            if (maxx != 29 && maxx != 39) ++strays;
        }
    };
    std::thread one(flip, a, b), two(flip, b, a);
    one.join();
    two.join();
    EXPECT_EQ(strays.load(), 0);
    closegraph(ALL_WINDOWS);
}

} // namespace
