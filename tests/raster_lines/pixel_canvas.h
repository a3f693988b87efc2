// A small pixel surface for rasterizer tests, drawn and compared as ASCII
// art: '.' is 0, '#' is 1, other values are letters 'a' + (v - 2).
#pragma once

#include "gdi/raster/raster.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tw::raster::test {

class Canvas {
  public:
    Canvas(int w, int h, uint32_t fill = 0);

    Surface surface() { return {pixels_.data(), w_, h_, w_}; }
    IRect all() const { return {0, 0, w_, h_}; }
    int width() const { return w_; }
    int height() const { return h_; }

    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * w_ + x]; }
    uint32_t& at(int x, int y) { return pixels_[static_cast<size_t>(y) * w_ + x]; }
    const std::vector<uint32_t>& pixels() const { return pixels_; }

    // Rows joined by '\n', each ending in '\n'.
    std::string ascii() const;
    // The same for the rectangle [x0, x1) x [y0, y1).
    std::string ascii(int x0, int y0, int x1, int y1) const;
    // Number of pixels that differ from 0.
    int count() const;
    // Fills with a reproducible pseudo-random picture.
    void noise(uint32_t seed);

  private:
    int w_, h_;
    std::vector<uint32_t> pixels_;
};

// Joins rows into the form ascii() returns: art({"#.", ".#"}) == "#.\n.#\n".
std::string art(std::initializer_list<const char*> rows);

inline Paint ink(uint32_t v = 1) {
    return Paint::solid(v);
}
inline Paint xor_ink(uint32_t v = 1) {
    return Paint::solid(v, Mix::Xor);
}

inline Pen pen(int64_t width = 1, std::vector<uint32_t> dashes = {}) {
    Pen p;
    p.width = width;
    p.dashes = std::move(dashes);
    return p;
}

// A line or polyline on the canvas, clipped to `clip` (whole canvas when
// null).
void draw(Canvas& c, std::vector<Point64> pts, const Pen& pn, const Paint& p,
          const IRect* clip = nullptr);

} // namespace tw::raster::test
