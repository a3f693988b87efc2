// Polygons with far vertices and many edges crossing each row: the fill
// matches the even-odd rule at pixel centres, evaluated exactly, inside any
// clip.
#include "canvas.h"
#include "raster/wide_int.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw::raster::test {
using namespace tw::test;
namespace {

constexpr int64_t kFar = 1000000000;

// Pixel (x, y) is filled when an odd number of edges crosses its row at or
// left of its centre (an edge takes the rows its y range holds, top
// included, bottom not).
bool inside(const std::vector<Point64>& pts, int64_t x, int64_t y) {
    bool odd = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        Point64 a = pts[i], b = pts[(i + 1) % pts.size()];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        if (y < a.y || y >= b.y) continue;
        // crossing a.x + (y - a.y) dx / dy <= x
        const tw::raster::i128 lhs =
            tw::raster::i128(a.x) * (b.y - a.y) + tw::raster::i128(y - a.y) * (b.x - a.x);
        if (lhs <= tw::raster::i128(x) * (b.y - a.y)) odd = !odd;
    }
    return odd;
}

TEST(AbsurdPolygon, ManyFarEdgesFillByTheEvenOddRule) {
    // Edges from far above to far below the canvas, each crossing every row
    // near the canvas, so each row has dozens of crossings to order.
    std::vector<Point64> zigzag;
    for (int64_t i = 0; i < 90; ++i)
        zigzag.push_back({(i * 37) % 29 - 6 + (i % 3 == 0 ? kFar : 0), i % 2 ? kFar : -kFar});
    std::vector<Point64> fan; // around a far centre, through the canvas
    for (int64_t i = 0; i < 120; ++i)
        fan.push_back(i % 2 ? Point64{-kFar, -kFar} : Point64{i % 23, (i * 7) % 17 - 2});
    for (const auto* pts : {&zigzag, &fan})
        for (const IRect clip : {IRect{0, 0, 24, 16}, IRect{3, 2, 17, 11}, IRect{9, 0, 10, 16}}) {
            Canvas c(24, 16);
            const Paint f = ink(2);
            polygon(c.surf, clip, pts->data(), static_cast<int64_t>(pts->size()), nullptr, nullptr,
                    &f);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const bool in_clip =
                        x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    const uint32_t want = in_clip && inside(*pts, x, y) ? 2 : 0;
                    ASSERT_EQ(c.at(x, y), want) << x << "," << y << " clip " << clip.left;
                }
        }
}

} // namespace
} // namespace tw::raster::test
