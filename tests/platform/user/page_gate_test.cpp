// The page lock on its own: exclusion under contention, and a sleeper woken
// by the release.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "user/page_gate.h"

namespace {

// Four threads add to a plain counter under the gate: no increment is lost.
TEST(PageGate, ExcludesUnderContention) {
    PageGate gate;
    long counter = 0;
    constexpr int kThreads = 4, kRounds = 50000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                std::lock_guard<PageGate> hold(gate);
                counter = counter + 1;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(counter, long{kThreads} * kRounds);
}

// A thread that finds the gate held sleeps until it is released, then holds
// it: try_lock fails meanwhile.
TEST(PageGate, ReleaseWakesTheWaiter) {
    PageGate gate;
    gate.lock();
    std::atomic<bool> entered{false};
    std::thread waiter([&] {
        gate.lock();
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(entered);
    gate.unlock();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!entered && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_TRUE(entered);
    waiter.join();
    EXPECT_TRUE(gate.try_lock());
    EXPECT_FALSE(gate.try_lock());
    gate.unlock();
}

} // namespace
