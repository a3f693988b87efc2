// Pictures as PNG files (libpng), and how many pixels two pictures differ in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bgi {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, rows top down
};

bool write_png(const Picture& p, const std::string& path, std::string* error);
bool read_png(const std::string& path, Picture* p, std::string* error);
// Pixels that differ; every pixel of the larger one when the sizes differ.
uint64_t pixels_differing(const Picture& a, const Picture& b);

} // namespace bgi
