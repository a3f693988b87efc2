// Copying a string into a caller's fixed buffer, as the test controls do.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

namespace tw::kernel {

// Copies as much of `s` as fits with a terminating 0; nothing for a null or
// empty buffer.
inline void copy_text(char* out, size_t size, const std::string& s) {
    if (!out || size == 0) return;
    const size_t n = std::min(size - 1, s.size());
    std::memcpy(out, s.data(), n);
    out[n] = 0;
}

} // namespace tw::kernel
