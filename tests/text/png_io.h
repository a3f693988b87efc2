// Reading and writing 0x00RRGGBB pictures as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // rows top down
    bool operator==(const Picture&) const = default;
};

bool write_png(const std::string& path, const Picture& p);
// False when the file is missing or not a PNG this writer could have made.
bool read_png(const std::string& path, Picture& p);
