/*
 * Puts the test program on the in-memory screen before its first test and lets tests wait for,
 * count and read back what the window threads do. Windows end on their own threads, so the object
 * counts are compared by polling through wait_until instead of being read once. Marks and pixels
 * are copied out of the platform's log and screenshot into vectors that the caller owns.
 */
#include "window_test_support.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {
// Every test runs on the in-memory screen; death tests re-run the binary so
// that the window threads of the parent do not confuse them.
class HeadlessEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        twtest_use_headless();
    }
};
// The initializer registers the environment before main runs. GoogleTest takes ownership of the
// object, so nothing here deletes it.
const auto* environment = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);
} // namespace

bool wait_until(const std::function<bool()>& done, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // The condition is tested before the deadline, so a timeout of 0 still tests it once and a
    // change during the last sleep is not missed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

LiveCounts live_counts() {
    // The order here must match the names in describe(), and both lists need as many entries as
    // LiveCounts has counts.
    const int kinds[] = {TWTEST_PENS,    TWTEST_BRUSHES, TWTEST_BITMAPS, TWTEST_DCS,  TWTEST_EVENTS,
                         TWTEST_MUTEXES, TWTEST_THREADS, TWTEST_WINDOWS, TWTEST_MENUS};
    LiveCounts live{};
    for (size_t i = 0; i < live.counts.size(); ++i)
        live.counts[i] = twtest_live_objects(kinds[i]);
    return live;
}

// A timeout is not reported: the counts are then returned as they stand.
LiveCounts settled_live_counts(int open_windows) {
    // A window goes when its thread ends.
    wait_until([&] { return twtest_live_objects(TWTEST_WINDOWS) == open_windows; });
    return live_counts();
}

std::string describe(const LiveCounts& live) {
    const char* names[] = {"pens",    "brushes", "bitmaps", "dcs",  "events",
                           "mutexes", "threads", "windows", "menus"};
    std::string text;
    for (size_t i = 0; i < live.counts.size(); ++i)
        text += std::string(names[i]) + " " + std::to_string(live.counts[i]) + " ";
    return text;
}

bool live_counts_return_to(const LiveCounts& expected, int timeout_ms) {
    return wait_until([&] { return live_counts() == expected; }, timeout_ms);
}

std::vector<RECT> invalidations_of(int window) {
    std::vector<RECT> found;
    const size_t count = twtest_invalidation_log_count();
    for (size_t i = 0; i < count; ++i) {
        twtest_rect entry;
        if (!twtest_invalidation_log_get(i, &entry)) break;
        // The log covers all windows. Entries keep their order, so tests can rely on rects[0]
        // being the oldest.
        if (entry.window == window)
            found.push_back({entry.left, entry.top, entry.right, entry.bottom});
    }
    return found;
}

uint32_t screen_pixel(int window, int x, int y) {
    int width = 0, height = 0;
    // The first call has no buffer and only fetches the size that the second one needs.
    twtest_screenshot(window, nullptr, 0, &width, &height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    twtest_screenshot(window, pixels.data(), pixels.size(), &width, &height);
    // No 0x00RRGGBB pixel can equal this value, so a point outside the window never passes for a
    // colour.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xFFFFFFFFu;
    return pixels[static_cast<size_t>(y) * width + x];
}

int open_window(int width, int height, const char* title, bool dbflag, bool closeflag) {
    const int window = initwindow(width, height, title, 0, 0, dbflag, closeflag);
    // A failed open is returned as its negative number without waiting.
    if (window >= 0) twtest_wait_idle(window, 5000);
    return window;
}
