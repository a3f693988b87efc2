#include "canvas.h"
#include "raster/wide_int.h"

#include <gtest/gtest.h>

#include <climits>

using namespace tw::raster;

namespace {

constexpr uint32_t kPen = 1, kFill = 2;

// Canvas with a 2-pixel margin around the box (0, 0, w - 1, h - 1) moved by 2.
struct Framed {
    tw::test::Canvas c;
    Box box;
    Framed(int64_t w, int64_t h)
        : c(static_cast<int>(w) + 4, static_cast<int>(h) + 4), box{2, 2, w + 1, h + 1} {}
};

void draw(tw::test::Canvas& c, const Box& b, int64_t width, const Paint* pen, const Paint* fill) {
    Pen p;
    p.width = width;
    ellipse(c.surf, c.clip, b, pen ? &p : nullptr, pen, fill);
}

bool mirrored(const tw::test::Canvas& c, const Box& b) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            int mx = static_cast<int>(b.left + b.right) - x,
                my = static_cast<int>(b.top + b.bottom) - y;
            if (mx < 0 || my < 0 || mx >= c.w || my >= c.h) {
                if (c.at(x, y)) return false;
                continue;
            }
            if (c.at(x, y) != c.at(mx, y) || c.at(x, y) != c.at(x, my)) return false;
        }
    return true;
}

} // namespace

TEST(Ellipse, SmallFiguresMatchPictures) {
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    struct Case {
        int64_t w, h;
        std::string picture;
    } cases[] = {
        {5, 5,
         tw::test::art({".........", ".........", "...###...", "..#ooo#..", "..#ooo#..",
                        "..#ooo#..", "...###...", ".........", "........."})},
        // even sizes: the centre lies between pixels
        {10, 6,
         tw::test::art({"..............", "..............", "....######....", "...#oooooo#...",
                        "..#oooooooo#..", "..#oooooooo#..", "...#oooooo#...", "....######....",
                        "..............", ".............."})},
        {2, 3,
         tw::test::art({"......", "......", "..##..", "..##..", "..##..", "......", "......"})},
    };
    for (const Case& k : cases) {
        Framed f(k.w, k.h);
        draw(f.c, f.box, 1, &pen, &fill);
        EXPECT_EQ(f.c.picture(".#o"), k.picture) << k.w << "x" << k.h;
    }
}

TEST(Ellipse, OutlineSpansBoxSymmetricClosedAndPaintedOnce) {
    Paint copy = tw::test::ink(kPen), x = tw::test::xor_ink(kPen), fill = tw::test::ink(kFill);
    struct Size {
        int64_t w, h;
    } sizes[] = {{1, 1},  {3, 3}, {5, 5}, {11, 11}, {101, 101}, // radius 0, 1, 2, 5, 50
                 {10, 6}, {2, 8}, {8, 2}, {4, 1},   {1, 9},     {2, 2}, {60, 7}, {7, 60}, {30, 31}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Framed a(w, h), b(w, h), filled(w, h);
        draw(a.c, a.box, 1, &copy, nullptr);
        EXPECT_EQ(a.c.bounds(), (tw::test::Canvas::Bounds{2, 2, static_cast<int>(w) + 1,
                                                          static_cast<int>(h) + 1}));
        EXPECT_TRUE(mirrored(a.c, a.box));
        EXPECT_EQ(a.c.components([](uint32_t v) { return v != 0; }, true), 1);
        // every pixel once: one XOR pass equals the copy, a second restores
        draw(b.c, b.box, 1, &x, nullptr);
        EXPECT_EQ(b.c.px, a.c.px);
        draw(b.c, b.box, 1, &x, nullptr);
        EXPECT_EQ(b.c.count_nonzero(), 0);
        // closed: when there is an interior, the outline separates it from the outside
        draw(filled.c, filled.box, 1, nullptr, &fill);
        if (filled.c.count(kFill) > 0) {
            EXPECT_EQ(a.c.components([](uint32_t v) { return v == 0; }, false), 2);
        }
    }
}

TEST(Ellipse, FillCoversExactlyTheEnclosedArea) {
    for (auto [w, h] : {std::pair<int64_t, int64_t>{9, 9}, {20, 13}, {101, 41}, {6, 40}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Paint xp = tw::test::xor_ink(kPen), xf = tw::test::xor_ink(kFill),
              fill = tw::test::ink(kFill);
        Framed both(w, h), outline(w, h), inner(w, h);
        draw(both.c, both.box, 1, &xp, &xf);
        EXPECT_EQ(both.c.count(kPen | kFill), 0); // no pixel in both
        // the fill alone is the area enclosed by the outline
        draw(outline.c, outline.box, 1, &xp, nullptr);
        draw(inner.c, inner.box, 1, nullptr, &fill);
        tw::test::Canvas enclosed = outline.c;
        flood_fill(enclosed.surf, enclosed.clip, 0, 0, kPen, tw::test::ink(7));
        for (int y = 0; y < inner.c.h; ++y)
            for (int x = 0; x < inner.c.w; ++x)
                ASSERT_EQ(inner.c.at(x, y) == kFill, enclosed.at(x, y) == 0) << x << "," << y;
    }
}

TEST(Ellipse, WidePenRingIsCentredAndPaintedOnce) {
    const int64_t r = 20, cx = 100, cy = 100;
    const Box box{cx - r, cy - r, cx + r, cy + r};
    for (int64_t w : {2, 3, 4, 7, 40, 100}) {
        SCOPED_TRACE(w);
        tw::test::Canvas c(201, 201), x(201, 201);
        Paint pen = tw::test::ink(kPen), xp = tw::test::xor_ink(kPen),
              xf = tw::test::xor_ink(kFill);
        draw(c, box, w, &pen, nullptr);
        // on the row through the centre the ring runs r - (w - 1) / 2 .. r + w / 2
        int64_t lo = std::max<int64_t>(cx + r - (w - 1) / 2, cx), hi = cx + r + w / 2;
        for (int px = static_cast<int>(cx); px < c.w; ++px)
            EXPECT_EQ(c.at(px, cy) == kPen, px >= lo && px <= hi) << px;
        EXPECT_TRUE(mirrored(c, box));
        draw(x, box, w, &xp, &xf);
        EXPECT_EQ(x.count(kPen | kFill), 0);
        // ring plus fill is one solid figure without holes
        EXPECT_EQ(x.components([](uint32_t v) { return v == 0; }, false), 1);
        draw(x, box, w, &xp, &xf);
        EXPECT_EQ(x.count_nonzero(), 0);
    }
}

TEST(Ellipse, ReversedCornersAndHugeFigures) {
    Paint pen = tw::test::ink(kPen);
    {
        tw::test::Canvas a(20, 20), b(20, 20);
        draw(a, Box{3, 4, 15, 11}, 1, &pen, nullptr);
        draw(b, Box{15, 11, 3, 4}, 1, &pen, nullptr);
        EXPECT_EQ(a.px, b.px);
    }
    const int64_t r = 2000000000;
    {
        // only its rightmost point reaches the page: one straight column
        tw::test::Canvas c(40, 40);
        draw(c, Box{10 - 2 * r, 20 - r, 10, 20 + r}, 1, &pen, nullptr);
        EXPECT_EQ(c.count(kPen), 40);
        for (int y = 0; y < 40; ++y)
            EXPECT_EQ(c.at(10, y), kPen);
    }
    {
        // one pixel short of the page
        tw::test::Canvas c(40, 40);
        draw(c, Box{-1 - 2 * r, 20 - r, -1, 20 + r}, 1, &pen, nullptr);
        Paint fill = tw::test::ink(kFill);
        draw(c, Box{-1 - 2 * r, 20 - r, -1, 20 + r}, 1, nullptr, &fill);
        EXPECT_EQ(c.count_nonzero(), 0);
    }
    {
        // a page deep inside a huge circle is all interior
        tw::test::Canvas c(40, 40);
        Paint fill = tw::test::ink(kFill);
        draw(c, Box{-r, -r, r, r}, 1, &pen, &fill);
        EXPECT_EQ(c.count(kFill), 40 * 40);
        // a pen wider than anything covers the page
        draw(c, Box{-r, -r, r, r}, INT64_MAX, &pen, nullptr);
        EXPECT_EQ(c.count(kPen), 40 * 40);
    }
    {
        tw::test::Canvas c(40, 40);
        draw(c, Box{INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX}, 1, &pen, nullptr);
        draw(c, Box{INT64_MAX, 0, INT64_MAX, 5}, 1, &pen, nullptr);
        EXPECT_EQ(c.count_nonzero(), 0);
    }
}

// The solid figure (outline plus fill) is the set of pixel centres inside the
// ellipse through the box's extreme pixel centres widened by half a pixel, plus
// the centre column(s) and row(s): checked pixel by pixel, for small boxes and
// for windows onto boxes of every size class.
TEST(Ellipse, SolidFigureIsTheWidenedEllipse) {
    using tw::raster::i128;
    struct Case {
        Box box;
    } cases[] = {
        {{3, 4, 40, 30}},
        {{2, 2, 61, 61}},
        {{10, 1, 11, 60}},
        {{0, 20, 63, 23}},
        {{5, 5, 58, 6}},
        {{30, 0, 30, 63}},
        {{-20, -9, 90, 70}},
        // tops of large boxes: 70000 and 2^31 - 1 wide
        {{32 - 35000, 5, 32 + 35000, 5 + 70001}},
        {{32 - 1073741823, 5, 32 + 1073741824, 5 + int64_t{2147483646}}},
        {{-2147483000, 40 - 1000000, 20, 40 + 1000000}}, // right end of a flat one
    };
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kPen);
    for (const Case& k : cases) {
        const Box& b = k.box;
        SCOPED_TRACE(testing::Message()
                     << b.left << "," << b.top << "," << b.right << "," << b.bottom);
        tw::test::Canvas c(64, 64);
        draw(c, b, 1, &pen, &fill);
        const i128 w = b.right - b.left, h = b.bottom - b.top, p = w + 1, q = h + 1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const i128 X = 2 * i128{x} - (b.left + b.right),
                           Y = 2 * i128{y} - (b.top + b.bottom);
                bool in = false;
                if (y >= b.top && y <= b.bottom && X >= -w && X <= w)
                    in = q * q * X * X + p * p * Y * Y <= p * p * q * q || X * X <= 1 || Y * Y <= 1;
                ASSERT_EQ(c.at(x, y) != 0, in) << x << "," << y;
            }
    }
}
