// The frame every drawing operation runs: find the current window, lock its
// pages, draw on the active page, unlock, then mark what changed.
#pragma once

#include "state/page_lock.h"
#include "window/thread_windows.h"

class DrawFrame {
  public:
    // Ends the program when there is no current window.
    // The page takes the pen and brush the settings ask for now.
    DrawFrame() : wd_(BGI__DrawingRecord()), lock_(wd_) {
        if (lock_.held()) BGI__TakeWantedObjects(wd_, lock_.page());
    }

    WindowData* wd() const { return wd_; }
    // The active page, NULL when the lock could not be taken in time: the
    // operation then draws nothing and marks nothing.
    HDC dc() const { return lock_.dc(); }
    explicit operator bool() const { return lock_.held(); }

    void Release() { lock_.release(); }
    // Releases the page, then marks `rect` (logical coordinates, right and
    // bottom exclusive) or, for NULL, the whole window.
    void Refresh(RECT* rect) { lock_.refresh_and_release(rect); }
    void Refresh(RECT rect) { Refresh(&rect); }
    // Releases the page, then marks the whole window; `changed` (logical
    // coordinates) holds all the operation drew.
    void RefreshAll(const RECT& changed) { lock_.refresh_all_and_release(changed); }

  private:
    WindowData* wd_;
    PageLock lock_;
};

// Paints the fill colour into the 0 bits of pattern brushes for the length of
// a filling call: the text colour is the fill colour meanwhile and the
// drawing colour again afterwards.
class FillColorSwap {
  public:
    explicit FillColorSwap(const DrawFrame& frame) : frame_(frame) {
        SetTextColor(frame_.dc(), converttorgb(frame_.wd()->fill_color));
    }
    ~FillColorSwap() { SetTextColor(frame_.dc(), converttorgb(frame_.wd()->draw_color)); }
    FillColorSwap(const FillColorSwap&) = delete;
    FillColorSwap& operator=(const FillColorSwap&) = delete;

  private:
    const DrawFrame& frame_;
};
