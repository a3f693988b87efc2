// Wide lines: bands with square caps, bevel joins, each pixel painted once.
#include "canvas.h"

#include <gtest/gtest.h>

namespace tw::raster::test {
using namespace tw::test;
namespace {

struct Bounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
};

Bounds bounds(const Canvas& c) {
    Bounds b;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (c.at(x, y)) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Width w covers offsets -(w / 2) .. (w - 1) / 2 across an axis-parallel line
// and as far beyond each end (square caps), in either direction.
TEST(WideLine, AxisParallelBandsAndCaps) {
    for (int w = 2; w <= 7; ++w) {
        const int lo = w / 2, hi = (w - 1) / 2;
        for (auto [p, q] : {std::pair{Point64{5, 12}, Point64{20, 12}},
                            {{20, 12}, {5, 12}},
                            {{12, 5}, {12, 20}},
                            {{12, 20}, {12, 5}}}) {
            Canvas c(26, 26);
            draw(c, {p, q}, pen(w), ink());
            const Bounds b = bounds(c);
            const bool horizontal = p.y == q.y;
            const int along0 = 5 - lo, along1 = 20 + hi, across0 = 12 - lo, across1 = 12 + hi;
            EXPECT_EQ(b.left, horizontal ? along0 : across0) << w;
            EXPECT_EQ(b.right, horizontal ? along1 : across1) << w;
            EXPECT_EQ(b.top, horizontal ? across0 : along0) << w;
            EXPECT_EQ(b.bottom, horizontal ? across1 : along1) << w;
            EXPECT_EQ(c.count_nonzero(), (16 + w - 1) * w) << w; // a full rectangle
        }
    }
}

TEST(WideLine, ZeroLengthDrawsItsSquareCap) {
    for (int w = 2; w <= 6; ++w) {
        Canvas c(12, 12);
        draw(c, {{6, 6}, {6, 6}, {6, 6}}, pen(w), xor_ink());
        const Bounds b = bounds(c);
        EXPECT_EQ(c.count_nonzero(), w * w);
        EXPECT_EQ(b.left, 6 - w / 2);
        EXPECT_EQ(b.top, 6 - w / 2);
    }
}

// An oblique band of odd width is symmetric about its midpoint.
TEST(WideLine, ObliqueBandIsPointSymmetric) {
    for (int w : {3, 5, 9}) {
        for (Point64 d : {Point64{8, 4}, {3, 7}, {-6, 5}, {5, 5}}) {
            Canvas c(41, 41);
            draw(c, {{20 - d.x, 20 - d.y}, {20 + d.x, 20 + d.y}}, pen(w), ink());
            for (int y = 0; y < 41; ++y)
                for (int x = 0; x < 41; ++x)
                    ASSERT_EQ(c.at(x, y), c.at(40 - x, 40 - y))
                        << "w " << w << " d " << d.x << "," << d.y << " at " << x << "," << y;
            EXPECT_GT(c.count_nonzero(), 0);
        }
    }
}

// Interior vertices get bevel joins: the outer corner is cut, the inner one
// is square.
TEST(WideLine, BevelJoin) {
    // Solid, and a dash that runs on through the vertex.
    for (const auto& dashes : {std::vector<uint32_t>{}, {20, 30}}) {
        Canvas c(12, 12);
        draw(c, {{2, 6}, {6, 6}, {6, 2}}, pen(5, dashes), ink());
        EXPECT_EQ(c.letters(), art({"....#####...", //
                                    "....#####...", //
                                    "....#####...", //
                                    "....#####...", //
                                    "#########...", //
                                    "#########...", //
                                    "#########...", //
                                    "########....", //
                                    "#######.....", //
                                    "............", //
                                    "............", //
                                    "............"}));
    }
}

// XOR drawing of sharp, crossing and reversing paths paints each covered
// pixel once: the XOR result equals the copied one, and twice restores.
TEST(WideLine, XorPolylinesPaintEachPixelOnce) {
    const std::vector<std::vector<Point64>> paths = {
        {{2, 30}, {20, 2}, {38, 30}},                       // acute apex
        {{2, 2}, {38, 4}, {3, 6}, {37, 9}},                 // hairpins
        {{5, 5}, {35, 35}, {35, 5}, {5, 35}, {5, 5}},       // crossing, closed by hand
        {{10, 20}, {30, 20}, {10, 20}},                     // reversal
        {{20, 20}, {20, 20}, {25, 21}, {25, 21}, {20, 30}}, // repeated points
    };
    for (int w : {2, 3, 4, 7, 15}) {
        for (const auto& dashes :
             {std::vector<uint32_t>{}, {16, 0}, {3, 4}, {3, 4, 7, 4}, {0, 9}}) {
            for (const auto& path : paths) {
                Canvas once(40, 40), copied(40, 40), twice(40, 40);
                draw(once, path, pen(w, dashes), xor_ink());
                draw(copied, path, pen(w, dashes), ink());
                ASSERT_EQ(once.letters(), copied.letters())
                    << "w " << w << " dashes " << dashes.size();
                ASSERT_GT(copied.count_nonzero(), 0);
                twice.noise(9);
                const Canvas before = twice;
                draw(twice, path, pen(w, dashes), xor_ink(0xFFFFFF));
                draw(twice, path, pen(w, dashes), xor_ink(0xFFFFFF));
                ASSERT_EQ(twice.px, before.px);
            }
        }
    }
}

// Dashes of a wide pen carry square caps: DOTTED (3, 4) at width 3 gives six
// pixels on and one off.
TEST(WideLine, DashesHaveCaps) {
    Canvas c(24, 5);
    draw(c, {{1, 2}, {23, 2}}, pen(3, {3, 4}), ink());
    EXPECT_EQ(c.letters(), art({"........................", //
                                "######.######.######.###", //
                                "######.######.######.###", //
                                "######.######.######.###", //
                                "........................"}));
}

struct WideClipCase {
    std::vector<Point64> path;
    int64_t width;
    std::vector<uint32_t> dashes;
    IRect clip;
};

TEST(WideLine, ClippedEqualsUnclippedCropped) {
    const WideClipCase cases[] = {
        {{{3, 4}, {50, 33}}, 5, {}, {10, 8, 30, 25}},
        {{{3, 34}, {50, 3}, {28, 36}}, 6, {}, {0, 0, 27, 20}},
        {{{3, 4}, {50, 33}, {5, 30}}, 4, {3, 4, 7, 4}, {12, 12, 40, 30}},
        {{{26, 2}, {27, 38}}, 11, {7, 9}, {20, 10, 30, 20}},
        {{{30, 20}, {30, 20}}, 9, {}, {28, 18, 31, 21}},
        {{{20, 0}, {20, 7}}, 11, {}, {10, 12, 30, 30}},         // only the cap reaches in
        {{{0, 21}, {21, 0}}, 11, {}, {14, 14, 30, 30}},         // passes the corner outside
        {{{3, 3}, {12, 12}, {3, 21}}, 13, {}, {16, 0, 30, 30}}, // the join reaches in
        {{{0, -10}, {20, 10}}, 11, {}, {0, 17, 40, 30}},        // a cap corner reaches in
    };
    for (const WideClipCase& k : cases) {
        Canvas full(54, 40), part(54, 40);
        draw(full, k.path, pen(k.width, k.dashes), ink());
        draw(part, k.path, pen(k.width, k.dashes), ink(), &k.clip);
        const IRect r = k.clip;
        EXPECT_EQ(part.letters(r.left, r.top, r.right, r.bottom),
                  full.letters(r.left, r.top, r.right, r.bottom));
        Canvas outside = part;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                outside.at(x, y) = 0;
        EXPECT_EQ(outside.count_nonzero(), 0);
        EXPECT_GT(part.count_nonzero(), 0);
    }
}

// A long path over a small area: the collected spans get merged on the way
// (memory follows the area), and XOR still paints each pixel once.
TEST(WideLine, LongPathOverSmallArea) {
    std::vector<Point64> path;
    uint32_t seed = 77;
    for (int i = 0; i < 20000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        path.push_back({(seed >> 8) % 40, (seed >> 20) % 40});
    }
    Canvas once(40, 40), copied(40, 40);
    draw(once, path, pen(5, {9, 7}), xor_ink());
    draw(copied, path, pen(5, {9, 7}), ink());
    EXPECT_EQ(once.letters(), copied.letters());
    EXPECT_EQ(copied.count_nonzero(), 40 * 40);
}

} // namespace
} // namespace tw::raster::test
