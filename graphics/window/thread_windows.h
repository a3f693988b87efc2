// What each thread knows of windows, and the current window's record found
// inline by every drawing call (window_table.cpp keeps it).
#pragma once

#include <array>

#include "window/window_internal.h"

// Records this thread looked up lately, most recent first, each with a
// reference. Several slots, so that an operation whose own lookups meet a
// change of the current window still holds the record it started with.
// Trivially destructible, so that a thread's copy needs no guard on each
// use: the thread's exit lets the references go through ThreadExit (window_table.cpp).
class RecentWindows {
  public:
    void clear() {
        for (WindowData*& data : slots_)
            drop(data);
    }

    // The record looked up last, NULL for none.
    WindowData* front() const { return slots_[0]; }
    // The record of window `number`, NULL when not held.
    WindowData* by_number(int number) {
        if (slots_[0] != NULL && slots_[0]->number == number) return slots_[0];
        for (size_t i = 1; i < slots_.size(); ++i)
            if (slots_[i] != NULL && slots_[i]->number == number) return to_front(i);
        return NULL;
    }
    bool holds(const WindowData* data) const {
        for (WindowData* held : slots_)
            if (held == data) return true;
        return false;
    }
    // Keeps `data`, whose reference the caller has just taken, in front.
    void add(WindowData* data);
    void forget(int number) {
        for (WindowData*& data : slots_)
            if (data != NULL && data->number == number) drop(data);
    }
    // Lets go of the records without their references (a fork's child).
    void abandon() { slots_.fill(NULL); }

  private:
    WindowData* to_front(size_t i) {
        WindowData* data = slots_[i];
        for (; i > 0; --i)
            slots_[i] = slots_[i - 1];
        slots_[0] = data;
        return data;
    }
    static void drop(WindowData*& data) {
        if (data != NULL) BGI__ReleaseWindowData(data);
        data = NULL;
    }
    std::array<WindowData*, 4> slots_ = {};
};

// What a thread knows of windows: its own current window, once it has
// chosen one, and the records it looked up lately.
struct ThreadWindows {
    bool chose = false;
    int own = NO_CURRENT_WINDOW;
    RecentWindows recent;
};

// The calling thread's. Initial-exec: every drawing call reads it, and the
// library is loaded with the program, never opened later.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
extern thread_local constinit ThreadWindows BGI__MyWindows;

// BGI__GetDrawingRecord with the common case inline: the current window is
// the one this thread looked up last.
inline WindowData* BGI__DrawingRecord() {
    const ThreadWindows& mine = BGI__MyWindows;
    const int current = mine.chose ? mine.own : BGI__CurrentWindow.load(std::memory_order_acquire);
    WindowData* data = mine.recent.front();
    if (data != NULL && current >= 0 && data->number == current &&
        !data->removed.load(std::memory_order_acquire))
        return data;
    return BGI__GetDrawingRecord();
}
