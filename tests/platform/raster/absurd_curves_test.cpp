// Curves with absurd radii, positions and pens: each call returns, and what
// it draws on a 16 x 12 canvas follows from the geometry.
#include "canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace tw::raster::test {
using namespace tw::test;
namespace {

// Has to be 64 bits wide: products such as 5 * kR do not fit in 32.
constexpr int64_t kR = 1000000000;
constexpr uint32_t kInk = 1, kFill = 2;

// The canvas as Canvas::letters() shows it ('.' untouched, '#' ink, 'a'
// fill), from what each pixel should hold.
std::string expected(const Canvas& c, const std::function<char(int, int)>& at) {
    // Each row, the last one too, ends in a newline, because the result is compared with letters()
    // as one string.
    std::string s;
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x)
            s += at(x, y);
        s += "\n";
    }
    return s;
}

// One figure and the letter wanted at each pixel; at is worked out from the geometry, apart from
// the drawing code.
struct CurveCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::function<char(int, int)> at;
};

Box circle(int64_t cx, int64_t cy, int64_t r) {
    return {cx - r, cy - r, cx + r, cy + r};
}

TEST(AbsurdCurves, DrawWhatTheGeometrySays) {
    const Paint k = ink(kInk), f = ink(kFill);
    const Pen thin = pen(), wide = pen(5), huge_pen = pen(1000), dashed = pen(1, {3, 4});
    // The circle of radius 1e9 whose top passes through row 6.
    const Box tangent = circle(8, 6 + kR, kR);
    // A circle around (0, 3e9) whose top is at y = 2e9. The pen of 1000 adds only 500 pixels to
    // that, so figures in this box stay clear of the canvas.
    const Box far_below = {-kR, 2 * kR, kR, 4 * kR};
    auto none = [](int, int) { return '.'; };
    const CurveCase cases[] = {
        {"far circle",
         [&](Canvas& c) {
             // The centre is about 7.07e9 from the canvas and the radius is 2e9, so the outline
             // passes some 5e9 away.
             ellipse(c.surf, c.clip, circle(5 * kR, 5 * kR, 2 * kR), &huge_pen, &k, &f);
         },
         none},
        {"far pie, wide pen",
         [&](Canvas& c) {
             pie(c.surf, c.clip, far_below, {1, 3 * kR - 5}, {-1, 3 * kR - 5}, &huge_pen, &k, &f);
         },
         none},
        {"far dashed pie",
         [&](Canvas& c) {
             const Pen p = pen(1000, {30, 40});
             // The points (1, 0) and (-1, 0) lie close to the canvas, but they only give the
             // directions of the rays: the radii stop at the circle, at y = 2e9.
             pie(c.surf, c.clip, far_below, {1, 0}, {-1, 0}, &p, &k, &f);
         },
         none},
        {"far arc, wide pen",
         [&](Canvas& c) {
             arc(c.surf, c.clip, far_below, {1, 0}, {-1, 0}, huge_pen, k);
         },
         none},
        {"page inside a thin circle",
         [&](Canvas& c) { ellipse(c.surf, c.clip, circle(8, 6, kR), &thin, &k, nullptr); }, none},
        {"page inside a dashed circle",
         [&](Canvas& c) {
             // Equal start and end points ask for the whole circle, not for an empty arc.
             arc(c.surf, c.clip, circle(8, 6, kR), {1, 0}, {1, 0}, dashed, k);
         },
         none},
        {"page inside a disc",
         [&](Canvas& c) { ellipse(c.surf, c.clip, circle(8, 6, kR), &thin, &k, &f); },
         [](int, int) { return 'a'; }},
        {"page under a pen wider than the radius",
         [&](Canvas& c) {
             // Half the pen is 1e9 + 50, which is 50 more than the radius, so the stroke reaches
             // past the centre and covers the canvas around it.
             const Pen p = pen(2 * kR + 100);
             ellipse(c.surf, c.clip, circle(8, 6, kR), &p, &k, &f);
         },
         [](int, int) { return '#'; }},
        {"tangent outline",
         [&](Canvas& c) { ellipse(c.surf, c.clip, tangent, &thin, &k, nullptr); },
         [](int, int y) { return y == 6 ? '#' : '.'; }},
        {"tangent disc", [&](Canvas& c) { ellipse(c.surf, c.clip, tangent, &thin, &k, &f); },
         [](int, int y) { return y < 6    ? '.'
                                 : y == 6 ? '#'
                                          : 'a'; }},
        {"tangent disc, wide pen",
         [&](Canvas& c) { ellipse(c.surf, c.clip, tangent, &wide, &k, &f); },
         [](int, int y) { return y < 4    ? '.'
                                 : y <= 8 ? '#'
                                          : 'a'; }},
        {"tangent arc, wide pen",
         [&](Canvas& c) {
             // Arcs run counter-clockwise on the screen, so going from the east point to the west
             // point passes the top. The next case swaps the two and gets the lower half, whose
             // bottom is 2e9 further down.
             arc(c.surf, c.clip, tangent, {8 + kR, 6 + kR}, {8 - kR, 6 + kR}, wide, k);
         },
         [](int, int y) { return y >= 4 && y <= 8 ? '#' : '.'; }},
        {"tangent arc through the bottom",
         [&](Canvas& c) {
             arc(c.surf, c.clip, tangent, {8 - kR, 6 + kR}, {8 + kR, 6 + kR}, wide, k);
         },
         none},
        {"tangent pie, wide pen",
         [&](Canvas& c) {
             pie(c.surf, c.clip, tangent, {8 + kR, 6 + kR}, {8 - kR, 6 + kR}, &wide, &k, &f);
         },
         [](int, int y) { return y < 4    ? '.'
                                 : y <= 8 ? '#'
                                          : 'a'; }},
        {"tangent dashed arc, pen of 5",
         [&](Canvas& c) {
             // the first dash runs on past the top
             const Pen p = pen(5, {UINT32_MAX, 1000});
             // The half circle is about 3.14e9 long and the first dash about 4.29e9, so no gap can
             // fall on the canvas.
             arc(c.surf, c.clip, tangent, {8 + kR, 6 + kR}, {8 - kR, 6 + kR}, p, k);
         },
         [](int, int y) { return y >= 4 && y <= 8 ? '#' : '.'; }},
        {"tangent dashed arc starting at the top",
         [&](Canvas& c) {
             const Pen p = pen(5, {1000, 1000});
             // The start ray points straight up from the centre and the arc leaves to the left, so
             // columns 0 to 8 are inked. The first dash of 1000 lasts well beyond the canvas edge.
             arc(c.surf, c.clip, tangent, {8, 0}, {8 - kR, 6 + kR}, p, k);
         },
         [](int x, int y) { return x <= 8 && y >= 4 && y <= 8 ? '#' : '.'; }},
        {"pen of 2^31 with dashes of 2^32",
         [&](Canvas& c) {
             const Pen p = pen(INT32_MAX, {UINT32_MAX, UINT32_MAX});
             // Half the pen is about 1.07e9, so any piece of this small outline inks the whole
             // canvas, and the first dash is far longer than the outline.
             ellipse(c.surf, c.clip, {4, 3, 11, 8}, &p, &k, &f);
         },
         [](int, int) { return '#'; }},
        {"pie of 2^31 pen with dashes of 2^32",
         [&](Canvas& c) {
             // three quarters from the west ray; the dashes leave the radii
             // near the centre out
             const Pen p = pen(INT32_MAX, {UINT32_MAX, UINT32_MAX});
             // Half the pen, about 1.07e9, exceeds the radius, so the stroke of the arc reaches
             // back over the centre and hides the fill. The upper left quarter is outside the
             // sweep and stays untouched.
             pie(c.surf, c.clip, circle(8, 6, kR), {1, 6}, {8, 0}, &p, &k, &f);
         },
         [](int x, int y) { return x < 8 && y < 6 ? '.' : '#'; }},
    };
    for (const CurveCase& t : cases) {
        // A new canvas for each case, so that ink left by one figure cannot hide a fault in the
        // next.
        Canvas c(16, 12);
        t.draw(c);
        EXPECT_EQ(c.letters(), expected(c, t.at)) << t.name;
    }
}

// A pie of radius 1e9 centred on the canvas, from the east ray to the north
// ray: its fill covers the upper right quarter only.
TEST(AbsurdCurves, HugePieFillsItsQuarter) {
    Canvas c(16, 12);
    const Paint k = ink(kInk), f = ink(kFill);
    const Pen p = pen();
    pie(c.surf, c.clip, circle(8, 6, kR), {8 + kR, 6}, {8, 6 - kR}, &p, &k, &f);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // What the first two tests leave over is the two radii, row 6 from column 8 on and
            // column 8 down to row 6. So (10, 3) is fill, (3, 3) is untouched and the centre (8,
            // 6) is ink.
            const uint32_t want = x > 8 && y < 6 ? kFill : x < 8 || y > 6 ? 0 : kInk;
            ASSERT_EQ(c.at(x, y), want) << x << "," << y;
        }
}

} // namespace
} // namespace tw::raster::test
