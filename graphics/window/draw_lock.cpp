// Numbers of the threads that take drawing locks.
#include "window/draw_lock.h"

#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local constinit uint32_t BGI__DrawingThread = 0;

uint32_t BGI__NewDrawingThread() {
    static std::atomic<uint32_t> last{0};
    uint32_t n = last.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n == 0) n = last.fetch_add(1, std::memory_order_relaxed) + 1; // after 2^32 threads
    BGI__DrawingThread = n;
    return n;
}
