// Helpers for the window module's tests: the headless screen, waits with
// time limits, live object counts and the invalidation log.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tarnwick_test.h"
#include "window/window_data.h"

// Polls `done` every millisecond for at most `timeout_ms`.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 5000);

// Live platform objects of every kind the window module makes.
struct LiveCounts {
    std::array<long, 9> counts;
    bool operator==(const LiveCounts&) const = default;
};
LiveCounts live_counts();
// The counts once every closed window's thread has ended, with
// `open_windows` windows still open.
LiveCounts settled_live_counts(int open_windows = 0);
// "pens 3 brushes 1 ...", for failure messages.
std::string describe(const LiveCounts& live);
// Waits until the counts equal `expected` (window threads end on their own
// after closegraph returns).
bool live_counts_return_to(const LiveCounts& expected, int timeout_ms = 5000);

// Rectangles marked for `window` since the log was started.
std::vector<RECT> invalidations_of(int window);

// Client pixel (0x00RRGGBB) of what the window shows on its screen.
uint32_t screen_pixel(int window, int x, int y);

// Opens a window and waits until its thread is idle.
int open_window(int width, int height, const char* title = "test", bool dbflag = false,
                bool closeflag = true);
