// process.h's _beginthread, on the window service's threads (a window the
// thread opens is the thread's, as with CreateThread).
#include "process.h"
#include "windows.h"

#include <new>

namespace {

struct Start {
    void (*function)(void*);
    void* argument;
};

DWORD run(LPVOID p) {
    Start start = *static_cast<Start*>(p);
    delete static_cast<Start*>(p);
    start.function(start.argument);
    return 0;
}

} // namespace

extern "C" uintptr_t _beginthread(void (*start_address)(void*), unsigned, void* arglist) {
    if (!start_address) return static_cast<uintptr_t>(-1);
    auto* start = new (std::nothrow) Start{start_address, arglist};
    if (!start) return static_cast<uintptr_t>(-1);
    HANDLE thread = CreateThread(nullptr, 0, run, start, 0, nullptr);
    if (!thread) {
        delete start;
        return static_cast<uintptr_t>(-1);
    }
    CloseHandle(thread);
    return reinterpret_cast<uintptr_t>(thread);
}
