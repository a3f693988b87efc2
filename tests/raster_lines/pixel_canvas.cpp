/*
 * Holds the pixels that line tests draw into and turns them into text for comparison with art.
 * Drawing goes through a surface made from the canvas for each call, and the text and counts read
 * the same pixels.
 */
#include "pixel_canvas.h"

namespace tw::raster::test {

Canvas::Canvas(int w, int h, uint32_t fill)
    : w_(w), h_(h), pixels_(static_cast<size_t>(w) * h, fill) {}

std::string Canvas::ascii() const {
    return ascii(0, 0, w_, h_);
}

std::string Canvas::ascii(int x0, int y0, int x1, int y1) const {
    std::string out;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t v = at(x, y);
            // Value 2 becomes 'a' and 27 becomes 'z'; from 28 on it is '?'.
            out += v == 0 ? '.' : v == 1 ? '#' : v < 28 ? static_cast<char>('a' + (v - 2)) : '?';
        }
        out += '\n';
    }
    return out;
}

int Canvas::count() const {
    int n = 0;
    for (uint32_t v : pixels_)
        n += v != 0;
    return n;
}

void Canvas::noise(uint32_t seed) {
    for (uint32_t& v : pixels_) {
        // Unsigned wraparound is intended; the shift leaves 24-bit values.
        seed = seed * 1664525u + 1013904223u;
        v = seed >> 8;
    }
}

std::string art(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) {
        out += r;
        out += '\n';
    }
    return out;
}

// Points come by value so that callers can pass a braced list.
void draw(Canvas& c, std::vector<Point64> pts, const Pen& pn, const Paint& p, const IRect* clip) {
    Surface s = c.surface();
    const IRect r = clip_to_surface(s, clip);
    polyline(s, r, pts.data(), static_cast<int64_t>(pts.size()), pn, p);
}

} // namespace tw::raster::test
