/*
 * Provides the pixel buffer that raster tests draw on, read and compare. Drawing works through a
 * surface that points into the canvas's own vector, so copying and assigning have to keep that
 * pointer on the right buffer. The text forms end each row with a newline, as art does, which lets
 * a test compare a canvas with a picture written in its source.
 */
#include "canvas.h"

#include <algorithm>

namespace tw::test {

Canvas::Canvas(int width, int height, uint32_t fill)
    : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {
    surf.pixels = px.data();
    surf.width = w;
    surf.height = h;
    surf.stride = w;
    clip = raster::IRect{0, 0, w, h};
}

// The copy is made first, so a failed allocation leaves this canvas as it was. The pixel pointer
// is then set to this canvas's vector, since it must not depend on the temporary. The clip comes
// out as the whole new canvas, because the copy constructor sets it from the size.
Canvas& Canvas::operator=(const Canvas& o) {
    if (this != &o) {
        Canvas copy(o);
        w = copy.w;
        h = copy.h;
        px = std::move(copy.px);
        surf = copy.surf;
        surf.pixels = px.data();
        clip = copy.clip;
    }
    return *this;
}

int Canvas::count(uint32_t v) const {
    return static_cast<int>(std::count(px.begin(), px.end(), v));
}

int Canvas::count_nonzero() const {
    return static_cast<int>(px.size()) - count(0);
}

void Canvas::noise(uint32_t seed) {
    // Each value follows from the one before, so the picture depends on the seed and the pixel
    // count and order; the top byte is 0.
    for (uint32_t& v : px) {
        seed = seed * 1664525u + 1013904223u;
        v = seed >> 8;
    }
}

std::string Canvas::ascii() const {
    return picture(nullptr);
}

std::string Canvas::letters(int x0, int y0, int x1, int y1) const {
    std::string out;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t v = at(x, y);
            out += v == 0 ? '.' : v == 1 ? '#' : v < 28 ? static_cast<char>('a' + (v - 2)) : '?';
        }
        out += '\n';
    }
    return out;
}

std::string Canvas::picture(const char* symbols) const {
    // Null symbols select the two-character form that ascii() uses, so the length is not taken
    // then.
    const size_t n = symbols ? std::char_traits<char>::length(symbols) : 0;
    std::string out;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t v = at(x, y);
            out += !symbols ? (v ? '#' : '.') : v < n ? symbols[v] : '?';
        }
        out += '\n';
    }
    return out;
}

// A canvas with no set pixel returns the inverted start value w, h, -1, -1.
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

void draw(Canvas& c, std::vector<raster::Point64> pts, const raster::Pen& pn,
          const raster::Paint& p, const raster::IRect* clip) {
    const raster::IRect r = raster::clip_to_surface(c.surf, clip);
    raster::polyline(c.surf, r, pts.data(), static_cast<int64_t>(pts.size()), pn, p);
}

} // namespace tw::test
