// Spans, rectangle fills, pixels and block copies.
#include "canvas.h"

#include "raster/span_set.h"

#include <gtest/gtest.h>

namespace tw::raster::test {
using namespace tw::test;
namespace {

TEST(FillRect, LeavesOutRightColumnAndBottomRowAndClips) {
    Canvas c(8, 6);
    const IRect clip{1, 1, 7, 5};
    fill_rect(c.surf, clip, 0, 2, 4, 4, ink());     // cut on the left
    fill_rect(c.surf, clip, 5, -9, 99, 99, ink(2)); // cut on three sides
    fill_rect(c.surf, clip, 3, 3, 3, 5, ink(3));    // empty: zero width
    fill_rect(c.surf, clip, 4, 4, 2, 2, ink(3));    // empty: reversed
    EXPECT_EQ(c.letters(), art({"........",         //
                                ".....aa.",         //
                                ".###.aa.",         //
                                ".###.aa.",         //
                                ".....aa.",         //
                                "........"}));
}

TEST(FillRect, WholeRowsOfThePage) {
    Canvas c(5, 4);
    fill_rect(c.surf, c.clip, -3, 1, 50, 3, ink(7));
    EXPECT_EQ(c.letters(), art({".....", "fffff", "fffff", "....."}));
}

// Spans of every length and alignment against a plain loop, so the wide
// stores and their tails are all exercised.
TEST(PaintSpan, MatchesPlainLoopForAllLengthsAndOffsets) {
    for (Mix mix : {Mix::Copy, Mix::Xor}) {
        for (int x0 = 0; x0 < 9; ++x0) {
            for (int len = 0; len < 70; ++len) {
                Canvas c(96, 1), ref(96, 1);
                c.noise(7);
                ref.noise(7);
                paint_span(c.surf, 0, x0, x0 + len, Paint::solid(0xABCDEF, mix));
                for (int x = x0; x < x0 + len; ++x)
                    ref.at(x, 0) = mix == Mix::Xor ? ref.at(x, 0) ^ 0xABCDEF : 0xABCDEF;
                ASSERT_EQ(c.px, ref.px) << "x0 " << x0 << " len " << len;
            }
        }
    }
}

Paint checker(Mix mix) {
    Paint p;
    p.patterned = true;
    p.one = 1;
    p.zero = 2;
    p.mix = mix;
    for (int i = 0; i < 8; ++i)
        p.rows[i] = static_cast<uint8_t>(i & 1 ? 0x55 : 0xAA);
    p.rows[3] = 0xF0; // one distinct row shows the vertical anchor
    return p;
}

// The pattern belongs to the device grid, whatever the rectangle's corner.
TEST(Pattern, AnchoredAtDeviceOrigin) {
    for (Mix mix : {Mix::Copy, Mix::Xor}) {
        Canvas c(37, 19);
        c.noise(3);
        const Canvas before = c;
        const Paint p = checker(mix);
        fill_rect(c.surf, c.clip, 3, 5, 34, 18, p);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                uint32_t want = before.at(x, y);
                if (x >= 3 && x < 34 && y >= 5 && y < 18) {
                    const uint32_t v = (p.rows[y & 7] >> (7 - (x & 7))) & 1 ? p.one : p.zero;
                    want = mix == Mix::Xor ? want ^ v : v;
                }
                ASSERT_EQ(c.at(x, y), want) << x << "," << y;
            }
    }
}

TEST(SetPixel, OnlyInsideClip) {
    Canvas c(4, 3);
    const IRect clip{1, 0, 3, 2};
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 1}, {1, 2}, {-1, -1}, {1, 99}})
        set_pixel(c.surf, clip, x, y, 1);
    set_pixel(c.surf, clip, INT64_MIN, INT64_MAX, 1);
    EXPECT_EQ(c.letters(), art({".#..", "..#.", "...."}));
}

TEST(CopyRect, ClipsAgainstBothSurfaces) {
    Canvas src(4, 4), dst(5, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src.at(x, y) = 2 + y * 4 + x; // letters a..p
    copy_rect(dst.surf, -1, 1, src.surf, 0, 0, 9, 9);
    EXPECT_EQ(dst.letters(), art({".....", "bcd..", "fgh.."}));
    Canvas none(5, 3);
    copy_rect(none.surf, 0, 0, src.surf, 4, 0, 2, 2);  // source beyond
    copy_rect(none.surf, 0, 0, src.surf, 0, 0, -2, 2); // negative size
    copy_rect(none.surf, INT64_MAX, 0, src.surf, INT64_MIN, 0, INT64_MAX, 2);
    EXPECT_EQ(none.count_nonzero(), 0);
}

TEST(CopyRect, OverlappingBlocksOfOneSurface) {
    for (auto [dx, dy] : {std::pair{1, 1}, {-1, -1}, {2, -1}, {-2, 1}, {0, 2}, {0, -2}}) {
        Canvas c(8, 8), ref(8, 8);
        c.noise(11);
        ref = c;
        const Canvas orig = c;
        copy_rect(c.surf, 2 + dx, 2 + dy, c.surf, 2, 2, 4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ref.at(2 + dx + x, 2 + dy + y) = orig.at(2 + x, 2 + y);
        EXPECT_EQ(c.px, ref.px) << dx << "," << dy;
    }
}

// Overlapping spans, far more than the set keeps before merging: every
// covered pixel is painted once, none is lost.
TEST(SpanSetTest, UnionOfManySpans) {
    // About 45% covered, so a lost or doubled span shows.
    constexpr int kW = 1024, kH = 1024;
    Canvas c(kW, kH), want(kW, kH);
    SpanSet set({2, 1, kW - 4, kH - 1});
    uint32_t seed = 5;
    for (int i = 0; i < 300000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int y = int(seed % (kH + 2)) - 1, x0 = int((seed >> 10) % (kW + 6)) - 3;
        const int len = int(seed >> 29);
        set.add(y, x0, x0 + len);
        for (int x = std::max(x0, 2); x < std::min(x0 + len, kW - 4); ++x)
            if (y >= 1 && y < kH - 1) want.at(x, y) = 1;
    }
    set.paint(c.surf, xor_ink());
    EXPECT_EQ(c.px, want.px);
}

} // namespace
} // namespace tw::raster::test
