// Sleep, GetTickCount, GetModuleHandleA.
#include "tw/kernel.h"

#include <chrono>
#include <thread>

void WINAPI tw::Sleep(DWORD ms) {
    if (ms == INFINITE) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(24));
    }
    if (ms == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

DWORD WINAPI tw::GetTickCount(void) {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

HMODULE WINAPI tw::GetModuleHandleA(LPCSTR name) {
    // The program is the only module; its handle only needs to be non-null.
    static char program_module;
    if (name) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HMODULE>(&program_module);
}
