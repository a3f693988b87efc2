// The library's hook points (tw/test_hooks.h), and a string copied into a
// caller's buffer as the controls' records take it.
#pragma once

#include "tw/test_hooks.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tw::testctl {

inline const BGI__WindowTestHooks& window_hooks() {
    static const BGI__WindowTestHooks* hooks = BGI__GetWindowTestHooks();
    return *hooks;
}

inline const BGI__DialogTestHooks& dialog_hooks() {
    static const BGI__DialogTestHooks* hooks = BGI__GetDialogTestHooks();
    return *hooks;
}

// As much of `s` as fits with a terminating 0; nothing for a null or empty
// buffer.
inline void copy_text(char* out, size_t size, const std::string& s) {
    if (!out || size == 0) return;
    const size_t n = std::min(size - 1, s.size());
    std::memcpy(out, s.data(), n);
    out[n] = 0;
}

} // namespace tw::testctl
