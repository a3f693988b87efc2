// The test controls' observer of rectangles marked for repainting: none
// unless a test sets one, and then called on the marking thread.
#pragma once

#include "tw/types.h"

#include <atomic>

namespace tw::user {

using InvalidationObserver = void (*)(void* window, int left, int top, int right, int bottom);

extern std::atomic<InvalidationObserver> invalidation_observer;

void observe_invalidation_slow(HWND hwnd, const RECT& r);
inline void observe_invalidation(HWND hwnd, const RECT& r) {
    if (invalidation_observer.load(std::memory_order_relaxed)) observe_invalidation_slow(hwnd, r);
}

} // namespace tw::user
