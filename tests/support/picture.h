// Pictures of 0x00RRGGBB pixels and their PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // rows top down
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const Picture&) const = default;
};

// 8-bit RGB files. read_png is false when the file is missing or not a PNG.
bool write_png(const std::string& path, const Picture& p);
bool read_png(const std::string& path, Picture& p);
