// One-pixel lines: stepping, end points, clipping.
#include "canvas.h"
#include "raster/wide_int.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tw::raster::test {
using namespace tw::test;
namespace {

// The stepping rule, written out plainly: step i of a line is at major
// a0 + sa * i, minor offset i * db / da rounded to nearest (halves away from
// the start), for i = 0 .. da - 1 (one step for a zero-length line).
template <class F> void reference_steps(Point64 p, Point64 q, F&& plot) {
    const int64_t dx = q.x - p.x, dy = q.y - p.y;
    const bool xm = std::llabs(dx) >= std::llabs(dy);
    const int64_t da = xm ? std::llabs(dx) : std::llabs(dy),
                  db = xm ? std::llabs(dy) : std::llabs(dx);
    const int sa = (xm ? dx : dy) < 0 ? -1 : 1, sb = (xm ? dy : dx) < 0 ? -1 : 1;
    for (int64_t i = 0; i < (da ? da : 1); ++i) {
        const int64_t off =
            da ? static_cast<int64_t>((2 * tw::raster::i128(i) * db + da) / (2 * da)) : 0;
        const int64_t a = (xm ? p.x : p.y) + sa * i, b = (xm ? p.y : p.x) + sb * off;
        xm ? plot(a, b) : plot(b, a);
    }
}

// Offsets 2i/6 rounded: 0, 0, 1, 1, 1, 2; the end point is left out.
TEST(ThinLine, ShallowAndSteepSteps) {
    Canvas c(7, 3);
    draw(c, {{0, 0}, {6, 2}}, pen(), ink());
    EXPECT_EQ(c.letters(), art({"##.....", "..###..", ".....#."}));
    Canvas s(3, 7);
    draw(s, {{2, 6}, {0, 0}}, pen(), ink());
    EXPECT_EQ(s.letters(), art({"...", "#..", ".#.", ".#.", ".#.", "..#", "..#"}));
}

// Every direction: start drawn, end left out, one pixel per major step, and
// the same pixels as the plain rule.
TEST(ThinLine, AllDirectionsMatchTheSteppingRule) {
    for (int ex = 0; ex <= 20; ++ex)
        for (int ey = 0; ey <= 20; ++ey) {
            Canvas c(21, 21), ref(21, 21);
            draw(c, {{10, 10}, {ex, ey}}, pen(), ink());
            reference_steps({10, 10}, {ex, ey}, [&](int64_t x, int64_t y) { ref.at(x, y) = 1; });
            ASSERT_EQ(c.letters(), ref.letters()) << ex << "," << ey;
            const int major = std::max(std::abs(ex - 10), std::abs(ey - 10));
            EXPECT_EQ(c.count_nonzero(), major ? major : 1);
            EXPECT_EQ(c.at(10, 10), 1u);
            if (major) {
                EXPECT_EQ(c.at(ex, ey), 0u) << ex << "," << ey;
            }
        }
}

TEST(ThinLine, ZeroLengthDrawsOnePixel) {
    Canvas c(3, 3);
    draw(c, {{1, 1}, {1, 1}}, pen(), ink());
    EXPECT_EQ(c.letters(), art({"...", ".#.", "..."}));
    draw(c, {{1, 1}, {1, 1}}, pen(0), xor_ink()); // width 0 draws as 1
    EXPECT_EQ(c.count_nonzero(), 0);
}

struct ClipCase {
    Point64 p, q;
    IRect clip;
};

// A clipped line draws exactly the steps of the unclipped line that fall in
// the clip, however far its ends lie.
TEST(ThinLine, ClippedEqualsUnclippedCropped) {
    const ClipCase cases[] = {
        {{2, 3}, {37, 21}, {5, 4, 30, 20}},
        {{37, 21}, {2, 3}, {5, 4, 30, 20}},
        {{-1000, -500}, {1000, 700}, {0, 0, 40, 30}},
        {{1000, 703}, {-1000, -497}, {3, 1, 39, 29}},
        {{-7, 40}, {30, -3}, {0, 0, 40, 30}},
        {{20, -50000}, {21, 50000}, {0, 0, 40, 30}},
        {{-2000000, 5}, {2000000, 7}, {0, 0, 40, 30}},
        {{-3000001, -1000000}, {3000007, 1000003}, {0, 0, 40, 30}},
        {{5, -2999999}, {12, 3000000}, {0, 0, 40, 30}},
        {{0, 0}, {10, 10}, {10, 10, 40, 30}},   // only the left-out end inside
        {{4, 10}, {20, 12}, {5, 4, 30, 20}},    // start one pixel outside
        {{20, 12}, {30, 13}, {5, 4, 30, 20}},   // end one pixel outside
        {{-10, 31}, {31, -10}, {0, 0, 40, 30}}, // misses the corner region
        // Clip edges right at a rounding tie (steps 2 and 6 of 8 sit halfway).
        {{0, 0}, {8, 2}, {0, 1, 40, 30}},
        {{0, 0}, {8, 2}, {0, 0, 40, 1}},
        {{8, 2}, {0, 0}, {0, 1, 40, 2}},
        {{2, 8}, {0, 0}, {0, 0, 2, 30}},
        {{-999995, 0}, {3000005, 2}, {0, 0, 40, 1}}, // the tie falls at x = 5
        {{39, 29}, {39, 29}, {0, 0, 40, 30}},
        {{40, 29}, {40, 29}, {0, 0, 40, 30}},
        {{-50, 7}, {50, 7}, {5, 4, 30, 20}}, // rows, both ways, ends outside
        {{50, 8}, {-50, 8}, {5, 4, 30, 20}},
        {{29, 9}, {5, 9}, {5, 4, 30, 20}}, // ends on the clip's edges
    };
    for (const ClipCase& k : cases) {
        Canvas c(40, 30), ref(40, 30);
        draw(c, {k.p, k.q}, pen(), ink(), &k.clip);
        reference_steps(k.p, k.q, [&](int64_t x, int64_t y) {
            if (x >= k.clip.left && x < k.clip.right && y >= k.clip.top && y < k.clip.bottom)
                ref.at(static_cast<int>(x), static_cast<int>(y)) = 1;
        });
        EXPECT_EQ(c.letters(), ref.letters())
            << k.p.x << "," << k.p.y << " -> " << k.q.x << "," << k.q.y;
    }
}

// Ends near the int limits, where the rounding point must come out exact:
// the minor step of (-2e9, 0) -> (2e9 + 10, 1) falls at x = 5 going right,
// and after x = 5 coming back (halves round away from the start).
TEST(ThinLine, HugeCoordinatesStepExactly) {
    Canvas c(12, 2);
    draw(c, {{-2000000000, 0}, {2000000010, 1}}, pen(), ink());
    EXPECT_EQ(c.letters(), art({"#####.......", ".....#######"}));
    Canvas r(12, 2);
    draw(r, {{2000000010, 1}, {-2000000000, 0}}, pen(), ink());
    EXPECT_EQ(r.letters(), art({"######......", "......######"}));
    Canvas d(6, 6);
    draw(d, {{-2147483647, -2147483647}, {2147483647, 2147483647}}, pen(), ink());
    EXPECT_EQ(d.letters(), art({"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"}));
    Canvas f(6, 8);
    draw(f, {{-2000000000, 5}, {2000000000, 7}}, pen(), ink()); // y is 6 here
    EXPECT_EQ(f.letters(0, 5, 6, 8), art({"......", "######", "......"}));
}

TEST(ThinLine, XorTwiceRestores) {
    Canvas c(30, 20);
    c.noise(5);
    const Canvas before = c;
    for (int round = 0; round < 2; ++round)
        draw(c, {{-4, 3}, {33, 17}}, pen(), xor_ink(0xFFFFFF));
    EXPECT_EQ(c.px, before.px);
}

} // namespace
} // namespace tw::raster::test
