/*
 * Gives fill tests a pixel buffer to draw into and several ways to read the result back. The
 * surface and clip set up by the constructor describe that buffer, so whatever is drawn through
 * them shows up in the counts, pictures and bounds. Expected pictures built with art use the same
 * newline-ended rows, so they compare directly with the text of a canvas.
 */
#include "canvas.h"

#include <algorithm>

namespace rf {

// The surface borrows the vector's storage, so px must not be resized afterwards.
Canvas::Canvas(int width, int height, uint32_t fill)
    : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {
    surf.pixels = px.data();
    surf.width = w;
    surf.height = h;
    surf.stride = w;
    clip = tw::raster::IRect{0, 0, w, h};
}

int Canvas::count(uint32_t v) const {
    return static_cast<int>(std::count(px.begin(), px.end(), v));
}

int Canvas::count_nonzero() const {
    return static_cast<int>(px.size()) - count(0);
}

std::string Canvas::ascii() const {
    std::string out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            out += at(x, y) ? '#' : '.';
        out += '\n';
    }
    return out;
}

// With symbols ".ab", value 2 gives 'b' and value 3 gives '?'.
std::string Canvas::picture(const char* symbols) const {
    const size_t n = std::char_traits<char>::length(symbols);
    std::string out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            out += at(x, y) < n ? symbols[at(x, y)] : '?';
        out += '\n';
    }
    return out;
}

// The box starts inverted, so a blank 10 x 8 canvas yields 10, 8, -1, -1, while a lone pixel at
// (4, 2) yields 4, 2, 4, 2.
Canvas::Bounds Canvas::bounds() const {
    Bounds b{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y)) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

std::string art(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) {
        out += r;
        out += '\n';
    }
    return out;
}

tw::raster::Paint solid(uint32_t v) {
    return tw::raster::Paint::solid(v);
}
tw::raster::Paint xor_paint(uint32_t v) {
    return tw::raster::Paint::solid(v, tw::raster::Mix::Xor);
}

} // namespace rf
