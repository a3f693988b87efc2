// Drives a sample built with bgi from inside its process: a thread started
// before main waits for the sample's first window and plays the script.
#pragma once

#include <chrono>
#include <thread>

#include "tarnwick_test.h"

namespace driver {

inline void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Waits until window 0 is open and idle.
inline void wait_for_window() {
    int w = 0, h = 0;
    while (!twtest_screenshot(0, nullptr, 0, &w, &h))
        pause(5);
    twtest_wait_idle(0, 5000);
}

// Runs `script` on its own thread from program start, on the headless
// screen.
struct Start {
    template <typename F> explicit Start(F script) {
        twtest_use_headless();
        std::thread([script] {
            wait_for_window();
            script();
        }).detach();
    }
};

} // namespace driver
