// Hold a window's dc_mutex for the length of a scope.
#pragma once

#include "window/window_data.h"

// Takes the lock (at most 5000 ms) of the current window, or of a record
// already looked up. When the wait runs out, dc() is NULL, nothing is held and
// the caller skips its page work.
class PageLock {
  public:
    PageLock() : PageLock(BGI__GetWindowDataPtr()) {}
    explicit PageLock(WindowData* data) : data_(data), page_(BGI__LockActivePage(data)) {
        dc_ = page_ < 0 ? NULL : data->page_dc[page_];
    }
    ~PageLock() { release(); }
    PageLock(const PageLock&) = delete;
    PageLock& operator=(const PageLock&) = delete;

    // The active page's drawing context, NULL when the lock was not taken.
    HDC dc() const { return dc_; }
    bool held() const { return dc_ != NULL; }
    // The number of the page of dc().
    int page() const { return page_; }

    void release() {
        if (dc_ != NULL) BGI__UnlockPages(data_);
        dc_ = NULL;
    }
    // Releases the lock and marks `rect` (see BGI__RefreshAndUnlock).
    void refresh_and_release(RECT* rect) {
        if (dc_ != NULL) BGI__RefreshAndUnlock(data_, rect);
        dc_ = NULL;
    }

    // Releases the lock and marks the whole window (see
    // BGI__RefreshAllAndUnlock).
    void refresh_all_and_release(const RECT& changed) {
        if (dc_ != NULL) BGI__RefreshAllAndUnlock(data_, changed);
        dc_ = NULL;
    }

  private:
    WindowData* data_;
    int page_;
    HDC dc_;
};

// Holds a window's dc_mutex but not its page for the length of a scope: for
// the settings and the queries, which change no pixel, so that they neither
// wait for a paint nor tell the window service of a change. As PageLock,
// dc() is NULL when the wait runs out.
class SettingsLock {
  public:
    SettingsLock() : SettingsLock(BGI__GetWindowDataPtr()) {}
    explicit SettingsLock(WindowData* data) : data_(data), page_(BGI__LockForReading(data)) {}
    ~SettingsLock() { release(); }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // The active page's drawing context, NULL when the lock was not taken.
    HDC dc() const { return page_ < 0 ? NULL : data_->page_dc[page_]; }
    bool held() const { return page_ >= 0; }

    void release() {
        if (page_ >= 0) BGI__UnlockReading(data_);
        page_ = -1;
    }

  private:
    WindowData* data_;
    int page_;
};
