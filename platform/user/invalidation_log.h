// The test controls' log of rectangles marked for repainting. Off unless a
// test starts it; bounded while on.
#pragma once

#include "tw/types.h"

#include <atomic>
#include <cstddef>
#include <vector>

namespace tw::user {

extern std::atomic<bool> invalidation_log_on;

struct LoggedRect {
    HWND hwnd;
    RECT rect;
};

void log_invalidation_slow(HWND hwnd, const RECT& r);
inline void log_invalidation(HWND hwnd, const RECT& r) {
    if (invalidation_log_on.load(std::memory_order_relaxed)) log_invalidation_slow(hwnd, r);
}

void invalidation_log_start(size_t capacity);
void invalidation_log_stop();
size_t invalidation_log_count();
bool invalidation_log_get(size_t index, LoggedRect& out);

} // namespace tw::user
