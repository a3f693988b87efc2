// The close box ends the program with exit() on the window thread while the
// program's thread may still be writing to bgiout.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <typeinfo>
#include <unistd.h>

#include "graphics.h"
#include "tarnwick_test.h"

namespace {

std::atomic<bool> hold_exit_open{false};

// Built before the library's objects, so destroyed after them: while it
// sleeps, every ordinary static object of the program has been destroyed
// and the program's thread still runs.
struct HoldExitOpen {
    ~HoldExitOpen() {
        if (hold_exit_open) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
};
__attribute__((init_priority(101))) HoldExitOpen hold_exit_open_object;

// A stream whose object is gone no longer has its string buffer.
bool bgiout_alive() {
    const std::streambuf& buffer = *bgiout.rdbuf();
    return typeid(buffer) == typeid(std::stringbuf) && bgiout.good();
}

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
TEST(StreamAtExit, BgioutOutlivesACloseRequestThatEndsTheProgram) {
    EXPECT_EXIT(
        {
            twtest_use_headless();
            const int window = initwindow(40, 40, "closing", 0, 0, false, true);
            hold_exit_open = true;
            twtest_close(window);
            for (;;) {
                bgiout << "a line longer than any small-string buffer holds\n";
                if (!bgiout_alive()) _exit(1);
                bgiout.str("");
            }
        },
        ::testing::ExitedWithCode(0), "");
}
#endif

} // namespace
