// thread_local objects are still whole when their destructors run at the
// end of their thread, however the system keeps them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

constexpr unsigned canary = 0x5ca1ab1e;
std::atomic<unsigned> seen{0};

struct Watched {
    unsigned value = canary;
    char rest[40] = {};
    ~Watched() { seen = value; }
};

// Destroyed first (made last): takes blocks of Watched's size and fills
// them, so storage freed before ~Watched no longer holds the canary.
struct Scribbler {
    char rest[48] = {};
    ~Scribbler() {
        void* blocks[32];
        for (void*& p : blocks) {
            p = std::malloc(sizeof(Watched) + 16);
            std::memset(p, 0xab, sizeof(Watched) + 16);
        }
        // Given back after all are filled: freed storage holds no canary
        // either, and the test leaks nothing.
        for (void* p : blocks)
            std::free(p);
    }
};

thread_local Watched watched;
thread_local Scribbler scribbler;

} // namespace

TEST(ThreadLocal, DestructorsRunOnLiveStorageAtThreadEnd) {
    std::thread([] {
        watched.rest[0] = 1;
        scribbler.rest[0] = 1;
    }).join();
    EXPECT_EQ(seen.load(), canary);
}
