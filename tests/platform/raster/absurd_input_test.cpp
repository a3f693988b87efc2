// Absurd arguments finish, stay inside the clip and draw what they should.
#include "canvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace tw::raster::test {
using namespace tw::test;
namespace {

constexpr int64_t kInt = INT32_MAX;

// When covers_all is false nothing is claimed about how much is drawn, not even that something is;
// such a case just has to return and leave valid pixel values.
struct AbsurdCase {
    const char* name;
    std::vector<Point64> path;
    int64_t width;
    std::vector<uint32_t> dashes;
    bool covers_all; // the stroke covers the whole 16 x 12 canvas
};

TEST(AbsurdInput, HugeCoordinatesAndWidths) {
    const AbsurdCase cases[] = {
        {"int corners", {{-kInt, -kInt}, {kInt, kInt}}, 1, {}, false},
        {"int64 corners", {{INT64_MIN, INT64_MIN}, {INT64_MAX, INT64_MAX}}, 1, {3, 4}, false},
        {"int64 zigzag", {{INT64_MIN, 0}, {INT64_MAX, 5}, {INT64_MIN, 9}}, 1, {}, false},
        {"dotted across", {{-kInt, 6}, {kInt, 6}}, 1, {3, 4}, false},
        {"wide across", {{-kInt, 6}, {kInt, 7}}, 5, {}, false},
        {"wide dotted across", {{-kInt, -kInt}, {kInt, kInt}}, 3, {0, 4}, false},
        {"million wide", {{8, 6}, {9, 6}}, 1000000, {}, true},
        {"million wide dotted", {{-kInt, 6}, {kInt, 6}}, 1000000, {3, 4}, true},
        {"int wide", {{-kInt, -kInt}, {kInt, kInt}}, kInt, {}, true},
        {"int64 wide", {{INT64_MIN, 0}, {INT64_MAX, 0}, {0, INT64_MAX}}, INT64_MAX, {7, 9}, true},
        {"huge dashes", {{-kInt, 3}, {kInt, 3}}, 2, {UINT32_MAX, UINT32_MAX}, false},
        {"far away", {{kInt, kInt}, {kInt - 5, kInt}}, kInt / 4, {}, false},
        {"negative width", {{0, 0}, {15, 11}}, -kInt, {}, false},
    };
    for (const AbsurdCase& k : cases) {
        // Xor makes the coverage check stricter: a pixel painted twice goes back to 0 and would be
        // missing from the 192 counted.
        for (Mix mix : {Mix::Copy, Mix::Xor}) {
            Canvas c(16, 12);
            const IRect clip{0, 0, 16, 12};
            draw(c, k.path, pen(k.width, k.dashes), Paint::solid(1, mix), &clip);
            if (k.covers_all) {
                EXPECT_EQ(c.count_nonzero(), 16 * 12) << k.name;
            }
            // Painting 1 on a cleared canvas, by copy or by xor, can leave nothing but 0 or 1, so
            // a larger value means a stray write.
            for (uint32_t v : c.px)
                ASSERT_LE(v, 1u) << k.name;
        }
    }
}

TEST(AbsurdInput, CountsAndBoxes) {
    Canvas c(16, 12);
    Surface s = c.surf;
    const IRect all = c.clip;
    const Point64 pts[2] = {{0, 0}, {15, 11}};
    // A line needs two points, so a count of 0, 1 or below zero draws nothing even though pts is
    // valid.
    for (int64_t n : {int64_t{0}, int64_t{1}, int64_t{-5}, INT64_MIN})
        polyline(s, all, pts, n, pen(), ink());
    // Here the count is good and the points are null; that must draw nothing too.
    polyline(s, all, nullptr, 2, pen(), ink());
    EXPECT_EQ(c.count_nonzero(), 0);

    const Pen wide = pen(INT64_MAX);
    const Paint k = ink(), f = ink(2);
    rectangle(s, all, {INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX}, &wide, &k, &f);
    // Shows that each pixel was painted, but not whether by pen or fill.
    EXPECT_EQ(c.count_nonzero(), 16 * 12);
    Canvas r(16, 12);
    Surface rs = r.surf;
    const Pen thin = pen();
    // Left and right are swapped, so the box has to be put in order before it is filled.
    rectangle(rs, all, {INT64_MAX, INT64_MIN, INT64_MIN, INT64_MAX}, &thin, &k, &f);
    EXPECT_EQ(r.count_nonzero(), 16 * 12); // the fill covers the page, the outline is far away
    EXPECT_EQ(r.at(3, 3), 2u);
    // Paints over the 2 left by the rectangle, so the far corner must change to 3.
    fill_rect(rs, all, INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX, ink(3));
    EXPECT_EQ(r.at(15, 11), 3u);
}

} // namespace
} // namespace tw::raster::test
