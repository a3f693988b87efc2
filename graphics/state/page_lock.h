// Holds the current window's dc_mutex for the length of a scope.
#pragma once

#include "window/window_data.h"

// Takes the lock through BGI__GetTarnwickDC (at most 5000 ms). When the wait
// runs out, dc() is NULL, nothing is held and the caller skips its page work.
class PageLock {
  public:
    PageLock() : dc_(BGI__GetTarnwickDC()) {}
    ~PageLock() { release(); }
    PageLock(const PageLock&) = delete;
    PageLock& operator=(const PageLock&) = delete;

    // The active page's drawing context, NULL when the lock was not taken.
    HDC dc() const { return dc_; }
    bool held() const { return dc_ != NULL; }

    void release() {
        if (dc_ != NULL) BGI__ReleaseTarnwickDC();
        dc_ = NULL;
    }

  private:
    HDC dc_;
};
