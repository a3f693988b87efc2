// A small in-memory surface for rasterizer tests, with ASCII pictures.
#pragma once

#include "gdi/raster/raster.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rf {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    tw::raster::Surface surf;
    tw::raster::IRect clip;

    Canvas(int width, int height, uint32_t fill = 0);
    Canvas(const Canvas& o) : Canvas(o.w, o.h) { px = o.px; }
    Canvas& operator=(const Canvas&) = delete;
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    void set(int x, int y, uint32_t v) { px[static_cast<size_t>(y) * w + x] = v; }
    int count(uint32_t v) const;
    int count_nonzero() const;
    // One line per row: '.' for 0, '#' for any other value.
    std::string ascii() const;
    // One line per row, pixel value v shown as symbols[v] ('?' beyond).
    std::string picture(const char* symbols) const;
    // Number of connected groups of pixels with pred(value) true.
    template <class Pred> int components(Pred pred, bool eight) const;
    // Bounding box of non-zero pixels: left, top, right, bottom (inclusive).
    struct Bounds {
        int left, top, right, bottom;
        bool operator==(const Bounds&) const = default;
    };
    Bounds bounds() const;
};

template <class Pred> int Canvas::components(Pred pred, bool eight) const {
    std::vector<char> seen(px.size(), 0);
    std::vector<std::pair<int, int>> todo;
    int n = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            size_t i0 = static_cast<size_t>(y0) * w + x0;
            if (seen[i0] || !pred(px[i0])) continue;
            ++n;
            seen[i0] = 1;
            todo.push_back({x0, y0});
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0)) continue;
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        size_t i = static_cast<size_t>(ny) * w + nx;
                        if (seen[i] || !pred(px[i])) continue;
                        seen[i] = 1;
                        todo.push_back({nx, ny});
                    }
            }
        }
    return n;
}

// Joins rows of a picture with newlines (each row ends with one).
std::string art(std::initializer_list<const char*> rows);

tw::raster::Paint solid(uint32_t v);
tw::raster::Paint xor_paint(uint32_t v);

} // namespace rf
