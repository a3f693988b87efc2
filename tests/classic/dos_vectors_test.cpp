// getvect and setvect: a timer handler called 18.2 times a second from its
// own thread until the old one is back; other vectors stop the program.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "dos.h"

namespace {

std::atomic<int> ticks{0};
BGI__interrupt_handler old_tick;

void interrupt count_tick(...) {
    ++ticks;
    old_tick(); // chained, as handlers did
}

TEST(DosVectors, TimerHandlerRunsAtTheTickRateUntilRestored) {
    old_tick = getvect(0x1C);
    setvect(0x1C, count_tick);
    std::this_thread::sleep_for(std::chrono::milliseconds(550));
    setvect(0x1C, old_tick);
    const int counted = ticks;
    EXPECT_GE(counted, 6); // about 10 in 0.55 s, on a busy machine fewer
    EXPECT_LE(counted, 11);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(ticks, counted);
    disable();
    enable();
    setvect(0x09, nullptr); // taking nothing off is harmless
    EXPECT_EXIT(setvect(0x09, count_tick), testing::ExitedWithCode(1),
                "setvect: interrupt 0x9 does not reach a program on this machine");
}

} // namespace
