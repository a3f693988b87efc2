/*
 * Records invalidated rectangles between a start and a stop, for reading back by index. An atomic
 * flag lets callers skip the mutex while logging is off. Stopping keeps the entries readable; the
 * next start discards them.
 */
#include "user/invalidation_log.h"

#include <mutex>

namespace tw::user {

std::atomic<bool> invalidation_log_on{false};

namespace {

struct Log {
    std::mutex m;
    std::vector<LoggedRect> entries;
    size_t capacity = 0;
    size_t count = 0;
};

Log& the_log() {
    static Log* log = new Log;
    return *log;
}

} // namespace

void log_invalidation_slow(HWND hwnd, const RECT& r) {
    Log& log = the_log();
    std::lock_guard lock(log.m);
    // Checked again under the lock, since a stop may have come after the caller's unlocked check.
    if (!invalidation_log_on.load(std::memory_order_relaxed)) return;
    // Counts rectangles beyond the capacity too: with capacity 2, three calls give count 3 but two
    // entries.
    ++log.count;
    if (log.entries.size() < log.capacity) log.entries.push_back({hwnd, r});
}

void invalidation_log_start(size_t capacity) {
    Log& log = the_log();
    std::lock_guard lock(log.m);
    log.entries.clear();
    log.entries.shrink_to_fit();
    log.capacity = capacity;
    log.count = 0;
    invalidation_log_on.store(true);
}

void invalidation_log_stop() {
    Log& log = the_log();
    std::lock_guard lock(log.m);
    invalidation_log_on.store(false);
}

size_t invalidation_log_count() {
    Log& log = the_log();
    std::lock_guard lock(log.m);
    return log.count;
}

bool invalidation_log_get(size_t index, LoggedRect& out) {
    Log& log = the_log();
    std::lock_guard lock(log.m);
    if (index >= log.entries.size()) return false;
    out = log.entries[index];
    return true;
}

} // namespace tw::user
