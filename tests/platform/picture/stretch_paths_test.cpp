// The stretch loops: the vectorised forms against the generic C ones pixel
// for pixel, and the fixed-point average against the exact area average.
#include "canvas.h"

#include "raster/vector_paths.h"
#include "picture/stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using tw::picture::Image;
using tw::picture::SourceRect;
using tw::test::Canvas;

// A picture of reproducible noise; with `alpha`, premultiplied pixels of
// every opacity, some fully clear.
Image Noise(int w, int h, bool alpha, uint32_t seed) {
    Image img;
    img.width = w;
    img.height = h;
    img.alpha = alpha;
    img.pixels.reset(new uint32_t[static_cast<size_t>(w) * h]);
    uint32_t s = seed;
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        s = s * 1664525u + 1013904223u;
        uint32_t p = s >> 8 | 0xFF000000u;
        if (alpha) {
            const uint32_t a = (s >> 3) % 5 == 0 ? 0 : s & 0xFF;
            auto pre = [&](int shift) { return ((p >> shift & 0xFF) * a / 255) << shift; };
            p = a << 24 | pre(16) | pre(8) | pre(0);
        }
        img.pixels[i] = p;
    }
    return img;
}

struct Case {
    int sw, sh;     // source picture
    int x, y, w, h; // destination rectangle on a 140 x 100 canvas
    SourceRect src; // negative: the whole picture
    bool alpha;
};

void Draw(Canvas& c, const Image& img, const Case& k) {
    const SourceRect whole{0, 0, double(k.sw), double(k.sh)};
    tw::picture::draw_image(c.surf, c.clip, k.x, k.y, k.w, k.h, img, k.src.x0 < 0 ? whole : k.src);
}

TEST(StretchPaths, VectorLoopsMatchTheGenericOnes) {
    const SourceRect whole{-1, 0, 0, 0};
    const Case cases[] = {
        {97, 61, 3, 2, 23, 17, whole, false},                         // shrink, uneven factors
        {97, 61, 3, 2, 23, 17, whole, true},                          // the same blended
        {200, 100, 0, 0, 37, 91, whole, false},                       // shrink x, enlarge y
        {30, 300, 5, 1, 131, 29, whole, true},                        // enlarge x, shrink y
        {31, 29, -7, -3, 150, 75, whole, false},                      // enlarge, clipped
        {31, 29, 0, 0, 133, 99, whole, true},                         // enlarge, blended
        {64, 48, 1, 1, 13, 11, {64, 48, 0, 0}, false},                // shrink, mirrored both ways
        {40, 40, 2, 2, 101, 77, {40, 0, 0, 40}, false},               // enlarge, mirrored in x
        {2000, 5, 0, 0, 7, 3, whole, false},                          // many taps per pixel
        {120, 90, 10, 5, 25, 19, whole, false},                       // about 5 taps per pixel
        {50, 50, 0, 0, 50, 50, whole, false},                         // one to one
        {300, 200, 4, 4, 130, 90, {10.5, 20.25, 250.75, 180}, false}, // a part
    };
    for (const Case& k : cases) {
        const Image img = Noise(k.sw, k.sh, k.alpha, static_cast<uint32_t>(k.sw * 31 + k.h));
        Canvas fast(140, 100), generic(140, 100);
        fast.noise(3);
        generic.noise(3);
        Draw(fast, img, k);
        tw::raster::force_generic_paths(true);
        Draw(generic, img, k);
        tw::raster::force_generic_paths(false);
        EXPECT_EQ(fast.px, generic.px) << k.sw << "x" << k.sh << " into " << k.w << "x" << k.h;
    }
}

// The exact average of the source area behind each destination pixel.
uint32_t ExactBox(const Image& img, double x0, double x1, double y0, double y1) {
    double sum[3] = {0, 0, 0};
    for (int sy = static_cast<int>(y0); sy < std::ceil(y1); ++sy) {
        const double wy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
        for (int sx = static_cast<int>(x0); sx < std::ceil(x1); ++sx) {
            const double wx = std::min(x1, sx + 1.0) - std::max(x0, double(sx));
            const uint32_t p = img.row(sy)[sx];
            for (int c = 0; c < 3; ++c)
                sum[c] += wx * wy * (p >> (8 * c) & 0xFF);
        }
    }
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c)
        out |= static_cast<uint32_t>(std::lround(sum[c] / ((x1 - x0) * (y1 - y0)))) << (8 * c);
    return out;
}

TEST(StretchPaths, ShrinkingIsWithinOneOfTheExactAreaAverage) {
    const struct {
        int sw, sh, w, h;
    } cases[] = {{400, 300, 57, 43}, {1920, 90, 640, 40}, {4000, 30, 40, 3}, {333, 77, 111, 11}};
    for (const auto& k : cases) {
        const Image img = Noise(k.sw, k.sh, false, 11);
        Canvas c(k.w, k.h);
        tw::picture::draw_image(c.surf, c.clip, 0, 0, k.w, k.h, img,
                                {0, 0, double(k.sw), double(k.sh)});
        int worst = 0;
        const double fx = double(k.sw) / k.w, fy = double(k.sh) / k.h;
        for (int y = 0; y < k.h; ++y)
            for (int x = 0; x < k.w; ++x) {
                const uint32_t want = ExactBox(img, x * fx, (x + 1) * fx, y * fy, (y + 1) * fy);
                for (int ch = 0; ch < 3; ++ch)
                    worst = std::max(worst, std::abs(int(c.at(x, y) >> (8 * ch) & 0xFF) -
                                                     int(want >> (8 * ch) & 0xFF)));
            }
        EXPECT_LE(worst, 1) << k.sw << "x" << k.sh << " into " << k.w << "x" << k.h;
    }
}

} // namespace
