// The log of rectangles marked for repainting: off unless a test starts
// it, bounded while on.
#include "hooks.h"

#include <mutex>
#include <vector>

namespace {

using tw::testctl::window_hooks;

// Logs rectangles marked for repainting in one Log guarded by a mutex. Starting empties the log
// and then installs marked as the library's observer; marked counts and stores rectangles until
// the log is stopped. Stopping keeps the entries and the count, so a test can read them
// afterwards.
struct Marked {
    void* window;
    int left, top, right, bottom;
};

struct Log {
    std::mutex m;
    bool on = false;
    std::vector<Marked> entries;
    size_t capacity = 0;
    size_t count = 0;
};

Log& the_log() {
    static auto* log = new Log;
    return *log;
}

void marked(void* window, int left, int top, int right, int bottom) {
    Log& log = the_log();
    std::lock_guard lock(log.m);
    if (!log.on) return;
    ++log.count;
    // The count runs on past the capacity: with capacity 2 and 5 marks, the count is 5 but only
    // indexes 0 and 1 can be read.
    if (log.entries.size() < log.capacity)
        log.entries.push_back({window, left, top, right, bottom});
}

int window_number(void* handle) {
    // Window numbers count up from 0 and are not reused; closed windows
    // leave gaps.
    for (int i = 0; i < 4096; ++i)
        if (window_hooks().window(i) == handle) return i;
    return -1;
}

} // namespace

extern "C" {

void twtest_invalidation_log_start(size_t capacity) {
    Log& log = the_log();
    {
        std::lock_guard lock(log.m);
        log.entries.clear();
        log.entries.shrink_to_fit();
        log.capacity = capacity;
        log.count = 0;
        log.on = true;
    }
    window_hooks().observe_invalidations(marked);
}

void twtest_invalidation_log_stop(void) {
    window_hooks().observe_invalidations(nullptr);
    Log& log = the_log();
    std::lock_guard lock(log.m);
    log.on = false;
}

size_t twtest_invalidation_log_count(void) {
    Log& log = the_log();
    std::lock_guard lock(log.m);
    return log.count;
}

int twtest_invalidation_log_get(size_t index, twtest_rect* out) {
    // The entry is copied out under the lock, so that window_number, which calls into the library
    // up to 4096 times, runs without the log's mutex held.
    Marked e;
    {
        Log& log = the_log();
        std::lock_guard lock(log.m);
        if (!out || index >= log.entries.size()) return 0;
        e = log.entries[index];
    }
    out->window = window_number(e.window);
    out->left = e.left;
    out->top = e.top;
    out->right = e.right;
    out->bottom = e.bottom;
    return 1;
}

} // extern "C"
