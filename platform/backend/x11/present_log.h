// A record of the last presents of every window screen of the process:
// when each began and when the server had its pixels, and the CPU clock of
// the thread that presented last. Benchmarks read it to tell how many
// frames reached the server, how late, and what the window thread spent.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw::x11 {

struct PresentRecord {
    int64_t begin_ns = 0; // steady clock, when the present was asked
    int64_t end_ns = 0;   // the server has taken the pixels
    int64_t pixels = 0;   // area of the rectangle
};

// How many presents the log keeps; older ones are overwritten.
constexpr size_t present_log_capacity = 8192;

// The steady clock in nanoseconds, as the records count it.
int64_t present_clock_ns();

// Adds a present made by the calling thread.
void present_log_add(const PresentRecord& r);

// Presents since the start of the process.
uint64_t present_log_count();

// Present number `index` (counting from 0 since the start); false once it
// has been overwritten or not yet made.
bool present_log_get(uint64_t index, PresentRecord& out);

// CPU time in nanoseconds used by the thread that presented last; -1 before
// the first present or where the system cannot tell.
int64_t present_log_thread_cpu_ns();

} // namespace tw::x11
