// The test controls' observer of rectangles marked for repainting: none
// unless a test sets one, and then called on the marking thread.
#pragma once

#include "tw/types.h"

#include <atomic>

namespace tw::user {

using InvalidationObserver = void (*)(void* window, int left, int top, int right, int bottom);

extern std::atomic<InvalidationObserver> invalidation_observer;

inline void observe_invalidation(HWND hwnd, const RECT& r) {
    if (InvalidationObserver o = invalidation_observer.load(std::memory_order_acquire))
        o(hwnd, r.left, r.top, r.right, r.bottom);
}

} // namespace tw::user
