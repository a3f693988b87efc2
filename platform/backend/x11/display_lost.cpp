#include "backend/x11/display_lost.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tw::x11 {

void end_program_display_lost(const std::string& why) {
    static std::atomic<bool> ending{false};
    if (!ending.exchange(true)) {
        std::fprintf(stderr, "tarnwick: %s; ending the program\n", why.c_str());
        std::fflush(stderr);
        std::exit(0);
    }
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

} // namespace tw::x11
