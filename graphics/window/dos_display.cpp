/*
 * Holds one process-wide flag, false at start, that the C++ and C entry points share.
 */
#include "window/dos_display.h"

#include <atomic>

#include "graphics.h"

namespace {

// Relaxed access keeps the flag race-free but orders no other memory between threads.
std::atomic<bool> chosen{false};

} // namespace

bool dos_display() {
    return chosen.load(std::memory_order_relaxed);
}

void set_dos_display(bool on) {
    chosen.store(on, std::memory_order_relaxed);
}

// Only switches on; going back takes set_dos_display(false).
extern "C" void BGI__SelectDosDisplay(void) {
    set_dos_display(true);
}

extern "C" int BGI__DosDisplay(void) {
    return dos_display() ? 1 : 0;
}
