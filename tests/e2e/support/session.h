// A program under test with its window on the display.
#pragma once

#include "child.h"
#include "x_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace e2e {

// Paths of the programs the tests start (set by the build).
std::string demo_path();
std::string probe_path();

struct Session {
    std::unique_ptr<XDisplay> display;
    std::unique_ptr<Child> child;
    xcb_window_t window = 0;

    // Starts `argv`, waits for "ready" on its output when `ready_line` is
    // set, then for a viewable window titled `title` (an empty title is
    // found by the window's WM_NAME being empty) and gives it the keyboard.
    // Adds a test failure and returns false when any step fails.
    bool start(const std::vector<std::string>& argv, const std::string& title, bool ready_line);
    // The probe with a window of that size and title.
    bool start_probe(int width, int height, const std::string& title, int left = 0, int top = 0);
    // Sends a command to the probe and returns the first answer line that
    // starts with `prefix` (empty when none came).
    std::string ask(const std::string& command, const std::string& prefix, int timeout_ms = 3000);
    // Output lines starting with `prefix` that arrive within the time.
    std::vector<std::string> collect(const std::string& prefix, size_t count,
                                     int timeout_ms = 3000);
};

// Skips the test when no display is available (the end-to-end runner
// always provides one).
#define E2E_REQUIRE_DISPLAY()                                                                      \
    do {                                                                                           \
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";                                 \
    } while (0)

} // namespace e2e
