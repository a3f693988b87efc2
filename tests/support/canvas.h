// A small in-memory surface for rasterizer tests, drawn and compared as
// ASCII pictures.
#pragma once

#include "raster/raster.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    raster::Surface surf;
    raster::IRect clip; // the whole canvas

    Canvas(int width, int height, uint32_t fill = 0);
    // Copies own their pixels: surf points at the copy's.
    Canvas(const Canvas& o) : Canvas(o.w, o.h) { px = o.px; }
    Canvas& operator=(const Canvas& o);

    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    void set(int x, int y, uint32_t v) { at(x, y) = v; }
    int count(uint32_t v) const;
    int count_nonzero() const;
    // Fills with a reproducible pseudo-random picture.
    void noise(uint32_t seed);

    // One line per row: '.' for 0, '#' for any other value.
    std::string ascii() const;
    // One line per row of [x0, x1) x [y0, y1): '.' is 0, '#' is 1, other
    // values are letters 'a' + (v - 2) ('?' from 28 on).
    std::string letters() const { return letters(0, 0, w, h); }
    std::string letters(int x0, int y0, int x1, int y1) const;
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

// Joins rows into the form ascii() returns: art({"#.", ".#"}) == "#.\n.#\n".
std::string art(std::initializer_list<const char*> rows);

inline raster::Paint ink(uint32_t v = 1) {
    return raster::Paint::solid(v);
}
inline raster::Paint xor_ink(uint32_t v = 1) {
    return raster::Paint::solid(v, raster::Mix::Xor);
}

inline raster::Pen pen(int64_t width = 1, std::vector<uint32_t> dashes = {}) {
    raster::Pen p;
    p.width = width;
    p.dashes = std::move(dashes);
    return p;
}

// A line or polyline on the canvas, clipped to `clip` (whole canvas when
// null).
void draw(Canvas& c, std::vector<raster::Point64> pts, const raster::Pen& pn,
          const raster::Paint& p, const raster::IRect* clip = nullptr);

} // namespace tw::test
