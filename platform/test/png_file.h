// Writing a picture of a window's screen as a PNG file (libpng).
#pragma once

#include <cstdint>

namespace tw::testctl {

// Pixels 0x00RRGGBB, rows top down, `width` to a row.
struct Picture {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

bool save_png(const Picture& s, const char* path);

} // namespace tw::testctl
