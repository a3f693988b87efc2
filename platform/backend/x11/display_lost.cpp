#include "backend/x11/display_lost.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace tw::x11 {

void end_program_display_lost(const std::string& why) {
    static std::atomic<bool> ending{false};
    if (!ending.exchange(true)) {
        std::fprintf(stderr, "tarnwick: %s; ending the program\n", why.c_str());
        // The program's own thread is still running and may be inside the
        // library: static destructors would pull the windows from under it.
        // Its output is flushed and the process ends at once.
        std::fflush(nullptr);
        _exit(0);
    }
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace tw::x11
