/*
 * Tests clipping in two ways. The first test draws each figure on a whole canvas and again under
 * several clips, and wants each clipped result to equal the whole one cut to the clip. The second
 * feeds random extreme numbers to five drawing calls and looks just at the pixels outside a fixed
 * clip. Both paint with xor, pen as 1 and fill as 2, on cleared canvases, so a pixel painted twice
 * by the same paint shows up as a difference.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

using namespace tw::raster;

// Clipping changes nothing but which pixels are written: a figure drawn with a
// clip equals the figure drawn without one, cut to the clip.
TEST(Clipping, ClippedFiguresEqualCroppedFigures) {
    using Draw = std::function<void(const Surface&, const IRect&)>;
    // Static, like the pens, so that the lambdas below can use them without a capture; star is a
    // plain local and has to be captured.
    static const Paint pen = tw::test::xor_ink(1), fill = tw::test::xor_ink(2);
    static Pen thin, wide, dotted, wide_dashed;
    wide.width = 6;
    dotted.dashes = {3, 4};
    wide_dashed.width = 4;
    // Lengths alternate between dash and gap: 9 on, 6 off, 2 on, 6 off, repeating every 23.
    wide_dashed.dashes = {9, 6, 2, 6};
    const std::vector<Point64> star = {{60, 5}, {95, 110}, {5, 40}, {115, 40}, {25, 110}};
    // Each draw takes the clip as an argument, so the same call serves for the whole figure and
    // for the cut ones.
    struct Figure {
        const char* name;
        Draw draw;
    } figures[] = {
        {"ellipse",
         [](auto& s, auto& c) {
             ellipse(s, c, Box{10, 20, 109, 95}, &thin, &pen, &fill);
         }},
        {"wide ellipse",
         [](auto& s, auto& c) {
             ellipse(s, c, Box{15, 15, 100, 100}, &wide, &pen, &fill);
         }},
        {"arc",
         [](auto& s, auto& c) {
             arc(s, c, Box{10, 10, 110, 110}, {110, 30}, {30, 110}, wide, pen);
         }},
        {"pie",
         [](auto& s, auto& c) {
             pie(s, c, Box{10, 10, 110, 100}, {0, 0}, {110, 90}, &thin, &pen, &fill);
         }},
        {"dotted arc",
         [](auto& s, auto& c) {
             arc(s, c, Box{10, 12, 110, 105}, {110, 30}, {30, 110}, dotted, pen);
         }},
        {"dotted ellipse",
         [](auto& s, auto& c) {
             ellipse(s, c, Box{10, 20, 109, 95}, &dotted, &pen, &fill);
         }},
        {"dotted circle",
         [](auto& s, auto& c) {
             // Start and end are the same point, so this is the whole circle, drawn as an arc.
             arc(s, c, Box{10, 10, 110, 110}, {110, 60}, {110, 60}, dotted, pen);
         }},
        {"dotted pie",
         [](auto& s, auto& c) {
             pie(s, c, Box{10, 10, 110, 100}, {0, 0}, {110, 90}, &dotted, &pen, &fill);
         }},
        {"wide dashed ellipse",
         [](auto& s, auto& c) {
             ellipse(s, c, Box{15, 20, 100, 100}, &wide_dashed, &pen, &fill);
         }},
        {"wide dashed pie",
         [](auto& s, auto& c) {
             pie(s, c, Box{10, 10, 110, 100}, {110, 0}, {0, 90}, &wide_dashed, &pen, &fill);
         }},
        {"polygon",
         [&star](auto& s, auto& c) { polygon(s, c, star.data(), 5, &thin, &pen, &fill); }},
        {"wide polygon",
         [&star](auto& s, auto& c) { polygon(s, c, star.data(), 5, &wide, &pen, &fill); }},
    };
    // Right and bottom are exclusive: the third clip is the single row 50 and the fourth is
    // columns 59 and 60. Narrow strips like these cut through spans and dashes in the middle.
    const IRect clips[] = {{0, 0, 120, 120},
                           {30, 25, 80, 70},
                           {0, 50, 120, 51},
                           {59, 0, 61, 120},
                           {100, 100, 120, 120}};
    for (const Figure& f : figures) {
        tw::test::Canvas whole(120, 120);
        f.draw(whole.surf, whole.clip);
        // Without this an empty figure would pass the comparison under each clip.
        ASSERT_GT(whole.count_nonzero(), 0) << f.name;
        for (const IRect& clip : clips) {
            tw::test::Canvas part(120, 120);
            // Dashes must be counted from the start of the outline, also through parts the clip
            // hides. A pattern that began again at the clip edge would differ from the whole
            // figure.
            f.draw(part.surf, clip);
            for (int y = 0; y < 120; ++y)
                for (int x = 0; x < 120; ++x) {
                    bool in = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    ASSERT_EQ(part.at(x, y), in ? whole.at(x, y) : 0u)
                        << f.name << " clip " << clip.left << "," << clip.top << " at " << x << ","
                        << y;
                }
        }
    }
}

// Absurd arguments: no crash, no overflow (run under UBSan), nothing outside
// the clip.
TEST(Clipping, AbsurdArgumentsStayInsideTheClip) {
    // Small numbers, the 32-bit limits, values near 2 to the 40th and the 64-bit limits, in both
    // signs. Picked independently, they also give reversed and empty boxes.
    const int64_t values[] = {0,
                              1,
                              -1,
                              37,
                              -37,
                              2147483647,
                              -2147483647,
                              int64_t{1} << 40,
                              -(int64_t{1} << 40),
                              (int64_t{1} << 40) + 1,
                              INT64_MAX,
                              INT64_MIN};
    // The fixed seed repeats the same calls on each run with the same standard library, so the
    // call number in a failure message is enough to find it again.
    std::mt19937 rng(5);
    std::uniform_int_distribution<size_t> pick(0, std::size(values) - 1);
    auto v = [&] { return values[pick(rng)]; };
    const IRect clip{8, 8, 40, 40};
    const Paint pen = tw::test::xor_ink(1), fill = tw::test::xor_ink(2);
    for (int i = 0; i < 3000; ++i) {
        tw::test::Canvas c(48, 48);
        Pen p;
        // The choices of width, dashes and figure go by 3, 4 and 5, which share no factor, so all
        // 60 combinations come round, 50 times each in 3000 calls.
        p.width = i % 3 == 0 ? v() : 1;
        if (i % 4 == 1) p.dashes = {3, 4};
        if (i % 4 == 2) p.dashes = {0xFFFFFFFFu, 1, 0};
        // An odd number of lengths, with a huge one and a zero, so dash and gap swap roles on each
        // repeat.
        const Box box{v(), v(), v(), v()};
        // The three points are drawn on each pass even if the case ignores them, so changing what
        // a case uses does not shift the later random values.
        const Point64 a{v(), v()}, b{v(), v()}, d{v(), v()};
        switch (i % 5) {
        case 0:
            ellipse(c.surf, clip, box, &p, &pen, &fill);
            break;
        case 1:
            arc(c.surf, clip, box, a, b, p, pen);
            break;
        case 2:
            pie(c.surf, clip, box, a, b, &p, &pen, &fill);
            break;
        case 3: {
            const Point64 pts[3] = {a, b, d};
            polygon(c.surf, clip, pts, 3, &p, &pen, &fill);
            break;
        }
        case 4:
            // The remainder keeps the sign, so seeds lie between -63 and 63: 37 is inside the
            // clip, -37 is off the canvas.
            flood_fill(c.surf, clip, a.x % 64, b.y % 64, 5, fill);
            break;
        }
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) {
                    // Pixels inside the clip are left unchecked, since for such arguments the test
                    // has no expected picture.
                    ASSERT_EQ(c.at(x, y), 0u) << "call " << i << " at " << x << "," << y;
                }
    }
}
