#include "gdi/raster/raster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::raster {

namespace {

// Pixels of the clip area already taken into the fill, one bit each. The
// test "not border and not taken" reads only pixels not yet painted, so any
// paint (patterned, XOR, even the border colour) cannot make the fill loop.
class Taken {
  public:
    Taken(int width, int height)
        : words_((static_cast<size_t>(width) + 63) / 64),
          bits_(words_ * static_cast<size_t>(height), 0) {}
    const uint64_t* row(int y) const { return &bits_[static_cast<size_t>(y) * words_]; }
    uint64_t* row(int y) { return &bits_[static_cast<size_t>(y) * words_]; }
    static bool test(const uint64_t* r, int x) { return (r[x >> 6] >> (x & 63)) & 1; }
    // Sets bits [x0, x1].
    static void mark(uint64_t* r, int x0, int x1) {
        int w0 = x0 >> 6, w1 = x1 >> 6;
        uint64_t first = ~uint64_t{0} << (x0 & 63);
        uint64_t last = ~uint64_t{0} >> (63 - (x1 & 63));
        if (w0 == w1) {
            r[w0] |= first & last;
            return;
        }
        r[w0] |= first;
        for (int w = w0 + 1; w < w1; ++w)
            r[w] = ~uint64_t{0};
        r[w1] |= last;
    }

  private:
    size_t words_;
    std::vector<uint64_t> bits_;
};

struct Seg {
    int y, x0, x1; // clip-relative, columns inclusive
};

} // namespace

bool flood_fill(const Surface& s, const IRect& clip, int64_t x, int64_t y, uint32_t border,
                const Paint& p) {
    if (clip.empty() || x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
        return false;
    if (s.row(static_cast<int>(y))[x] == border) return false;
    const int w = clip.right - clip.left, h = clip.bottom - clip.top;
    Taken taken(w, h);
    std::vector<Seg> stack;
    stack.push_back({static_cast<int>(y) - clip.top, static_cast<int>(x) - clip.left,
                     static_cast<int>(x) - clip.left});
    while (!stack.empty()) {
        const Seg sg = stack.back();
        stack.pop_back();
        const uint32_t* px = s.row(sg.y + clip.top) + clip.left;
        uint64_t* tk = taken.row(sg.y);
        auto open = [&](int c) { return px[c] != border && !Taken::test(tk, c); };
        int c = sg.x0;
        while (c <= sg.x1) {
            // skip whole words already taken
            if ((c & 63) == 0 && tk[c >> 6] == ~uint64_t{0}) {
                c += 64;
                continue;
            }
            if (!open(c)) {
                ++c;
                continue;
            }
            int l = c, r = c;
            while (l > 0 && open(l - 1))
                --l;
            while (r + 1 < w && open(r + 1))
                ++r;
            Taken::mark(tk, l, r);
            paint_span(s, sg.y + clip.top, l + clip.left, r + 1 + clip.left, p);
            if (sg.y > 0) stack.push_back({sg.y - 1, l, r});
            if (sg.y + 1 < h) stack.push_back({sg.y + 1, l, r});
            c = r + 2;
        }
    }
    return true;
}

} // namespace tw::raster
