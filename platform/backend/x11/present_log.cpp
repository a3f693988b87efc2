/*
 * Keeps the times and pixel counts of recent presents in a fixed ring that is written and read
 * without a lock. Each present takes the next number, which selects its slot; readers ask by that
 * number and are refused once a later present has reused the slot.
 */
#include "backend/x11/present_log.h"

#include "os/cpu_clock.h"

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
    std::atomic<int64_t> clock{};
};

// Never deleted, so threads still presenting while the process exits find it intact.
Log& log() {
    static Log* l = new Log;
    return *l;
}

// The thread's CPU clock, looked up once per thread.
const std::optional<os::CpuClock>& this_thread_clock() {
    thread_local const std::optional<os::CpuClock> clock = os::this_thread_cpu_clock();
    return clock;
}

} // namespace

int64_t present_clock_ns() {
    // The steady clock never jumps back, but its values mean something only as differences.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void present_log_add(const PresentRecord& r) {
    Log& l = log();
    // The count rises before the record is written, so the newest number may not be readable yet.
    const uint64_t i = l.count.fetch_add(1, std::memory_order_acq_rel);
    Slot& s = l.slots[i % present_log_capacity];
    // Marked as in use while it is written, so a reader never takes half a
    // record for a whole one.
    s.index.store(UINT64_MAX, std::memory_order_release);
    s.begin_ns.store(r.begin_ns, std::memory_order_relaxed);
    s.end_ns.store(r.end_ns, std::memory_order_relaxed);
    s.pixels.store(r.pixels, std::memory_order_relaxed);
    // Stored last, with release order, to publish the fields above.
    s.index.store(i, std::memory_order_release);
    if (const std::optional<os::CpuClock>& clock = this_thread_clock()) {
        // The latest presenting thread's clock replaces the earlier one.
        l.clock.store(clock->id, std::memory_order_relaxed);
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
    // Read again because a writer may have taken the slot during the copy; on false, `out` may
    // already be changed.
    return s.index.load(std::memory_order_acquire) == index;
}

int64_t present_log_thread_cpu_ns() {
    Log& l = log();
    // -1 until a present has stored a clock.
    if (!l.has_clock.load(std::memory_order_acquire)) return -1;
    return os::cpu_clock_ns(os::CpuClock{l.clock.load(std::memory_order_relaxed)});
}

} // namespace tw::x11
