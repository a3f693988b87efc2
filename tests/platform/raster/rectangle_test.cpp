// Rectangle outlines and their interior fill.
#include "canvas.h"

#include <gtest/gtest.h>

namespace tw::raster::test {
using namespace tw::test;
namespace {

void rect(Canvas& c, Box b, const Pen* pn, const Paint* pp, const Paint* fill,
          const IRect* clip = nullptr) {
    Surface s = c.surf;
    rectangle(s, clip_to_surface(s, clip), b, pn, pp, fill);
}

TEST(Rectangle, OutlineThroughBothCornersAnyOrder) {
    const Pen p = pen();
    const Paint k = ink();
    for (Box b : {Box{1, 1, 6, 4}, {6, 4, 1, 1}, {6, 1, 1, 4}}) {
        Canvas c(8, 6);
        rect(c, b, &p, &k, nullptr);
        EXPECT_EQ(c.letters(), art({"........", //
                                    ".######.", //
                                    ".#....#.", //
                                    ".#....#.", //
                                    ".######.", //
                                    "........"}));
    }
}

// The same outline as a closed five-point polyline: every segment leaves out
// its end point and the next starts there, so all four corners are drawn,
// and with XOR each pixel is toggled once.
TEST(Rectangle, ClosedPolylineMatchesOutline) {
    for (const Paint& k : {ink(), xor_ink()}) {
        Canvas c(8, 6), poly(8, 6);
        const Pen p = pen();
        rect(c, {1, 1, 6, 4}, &p, &k, nullptr);
        draw(poly, {{1, 1}, {6, 1}, {6, 4}, {1, 4}, {1, 1}}, p, k);
        EXPECT_EQ(poly.letters(), c.letters());
        EXPECT_EQ(poly.count_nonzero(), 16); // 6 + 6 across, 2 + 2 down the sides
    }
}

TEST(Rectangle, DegenerateBoxesTouchEachPixelOnce) {
    const Pen p = pen();
    const Paint x = xor_ink();
    for (auto [b, count] : {std::pair{Box{2, 2, 2, 2}, 1},
                            {{1, 3, 6, 3}, 6},
                            {{4, 0, 4, 5}, 6},
                            {{1, 1, 2, 2}, 4},
                            {{1, 1, 2, 4}, 8}}) {
        Canvas c(8, 6);
        rect(c, b, &p, &x, nullptr);
        EXPECT_EQ(c.count_nonzero(), count)
            << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
}

// With a fill the interior alone is filled: outline and fill never share a
// pixel (XOR values would add up to 3) and leave no hole between them.
TEST(Rectangle, FillStaysInsideTheOutline) {
    for (int w : {1, 2, 3, 4, 5}) {
        for (const auto& dashes : {std::vector<uint32_t>{}, {3, 4}}) {
            Canvas c(30, 24);
            const Pen p = pen(w, dashes);
            const Paint outline = xor_ink(1), fill = xor_ink(2);
            rect(c, {6, 5, 23, 18}, &p, &outline, &fill);
            bool hole = false;
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 30; ++x) {
                    ASSERT_NE(c.at(x, y), 3u) << "w " << w << " at " << x << "," << y;
                    if (dashes.empty() && x >= 6 && x <= 23 && y >= 5 && y <= 18)
                        hole |= c.at(x, y) == 0;
                }
            EXPECT_FALSE(hole) << "w " << w;
            EXPECT_EQ(c.at(14, 11), 2u);
        }
    }
}

TEST(Rectangle, ThinFillIsTheInteriorRectangle) {
    Canvas c(8, 6);
    const Pen p = pen();
    const Paint k = ink(), f = ink(2);
    rect(c, {1, 1, 6, 4}, &p, &k, &f);
    EXPECT_EQ(c.letters(), art({"........", //
                                ".######.", //
                                ".#aaaa#.", //
                                ".#aaaa#.", //
                                ".######.", //
                                "........"}));
    Canvas n(8, 6);
    rect(n, {1, 1, 6, 4}, nullptr, nullptr, &f); // no pen: the whole box
    EXPECT_EQ(n.count_nonzero(), 24);
}

TEST(Rectangle, WideOutlineHasBevelledCorners) {
    Canvas c(14, 12);
    const Pen p = pen(3);
    const Paint k = ink();
    rect(c, {3, 3, 10, 8}, &p, &k, nullptr);
    EXPECT_EQ(c.letters(), art({"..............", //
                                "..............", //
                                "...########...", //
                                "..##########..", //
                                "..##########..", //
                                "..###....###..", //
                                "..###....###..", //
                                "..##########..", //
                                "..##########..", //
                                "...########...", //
                                "..............", //
                                ".............."}));
}

TEST(Rectangle, DashedOutlineRunsOnRoundTheCorners) {
    Canvas c(9, 7);
    const Pen p = pen(1, {3, 4});
    const Paint k = ink();
    rect(c, {1, 1, 7, 5}, &p, &k, nullptr);
    // Steps 0..5 along the top, 6..9 down the right, 10..15 back along the
    // bottom, 16..19 up the left: on at 0..3, 7..10, 14..17.
    EXPECT_EQ(c.letters(), art({".........", //
                                ".####....", //
                                ".......#.", //
                                ".......#.", //
                                ".#.....#.", //
                                ".###...#.", //
                                "........."}));
}

} // namespace
} // namespace tw::raster::test
