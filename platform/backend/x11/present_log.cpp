/*
 * Keeps the latest presents in a fixed ring that is written and read without a lock.
 * present_log_add draws a running number from count and fills the slot at that number modulo the
 * capacity; present_log_get looks a present up by the same number and refuses it once a later one
 * has taken the slot. Beside the ring, the log holds the CPU clock of a thread that has recorded a
 * present.
 */
#include "backend/x11/present_log.h"

#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>

namespace tw::x11 {

namespace {

struct Slot {
    std::atomic<uint64_t> index{UINT64_MAX}; // which present the slot holds
    std::atomic<int64_t> begin_ns{0}, end_ns{0}, pixels{0};
};

struct Log {
    std::atomic<uint64_t> count{0};
    std::array<Slot, present_log_capacity> slots;
    std::atomic<bool> has_clock{false};
    std::atomic<clockid_t> clock{};
};

Log& log() {
    // Allocated once and not freed, so a thread that still records while the process exits finds
    // it in place.
    static Log* l = new Log;
    return *l;
}

// The thread's CPU clock, looked up once per thread.
clockid_t this_thread_clock(bool& ok) {
    thread_local clockid_t clock{};
    thread_local int state = 0; // 0 not looked up, 1 found, -1 unavailable
    if (state == 0) state = pthread_getcpuclockid(pthread_self(), &clock) == 0 ? 1 : -1;
    ok = state == 1;
    return clock;
}

} // namespace

int64_t present_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void present_log_add(const PresentRecord& r) {
    Log& l = log();
    // count rises before the slot is filled, so the newest number may not be readable yet;
    // present_log_get returns false for it until then.
    const uint64_t i = l.count.fetch_add(1, std::memory_order_acq_rel);
    Slot& s = l.slots[i % present_log_capacity];
    // Marked as in use while it is written, so a reader never takes half a
    // record for a whole one.
    s.index.store(UINT64_MAX, std::memory_order_release);
    s.begin_ns.store(r.begin_ns, std::memory_order_relaxed);
    s.end_ns.store(r.end_ns, std::memory_order_relaxed);
    s.pixels.store(r.pixels, std::memory_order_relaxed);
    s.index.store(i, std::memory_order_release);
    bool ok = false;
    const clockid_t clock = this_thread_clock(ok);
    if (ok) {
        // Stored before the flag, whose release pairs with the acquire in
        // present_log_thread_clock: a reader that sees the flag also sees a clock.
        l.clock.store(clock, std::memory_order_relaxed);
        l.has_clock.store(true, std::memory_order_release);
    }
}

uint64_t present_log_count() {
    return log().count.load(std::memory_order_acquire);
}

bool present_log_get(uint64_t index, PresentRecord& out) {
    Slot& s = log().slots[index % present_log_capacity];
    if (s.index.load(std::memory_order_acquire) != index) return false;
    out.begin_ns = s.begin_ns.load(std::memory_order_relaxed);
    out.end_ns = s.end_ns.load(std::memory_order_relaxed);
    out.pixels = s.pixels.load(std::memory_order_relaxed);
    // The number is read again because a writer may have reused the slot during the copy. out is
    // already overwritten by then, so its contents count only when the result is true.
    return s.index.load(std::memory_order_acquire) == index;
}

bool present_log_thread_clock(clockid_t& out) {
    Log& l = log();
    if (!l.has_clock.load(std::memory_order_acquire)) return false;
    out = l.clock.load(std::memory_order_relaxed);
    return true;
}

} // namespace tw::x11
