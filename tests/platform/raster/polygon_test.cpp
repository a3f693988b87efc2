/*
 * Draws polygons with outline and fill and checks which pixels each of them gets. The outline
 * closes itself and runs through the vertices; the fill takes the even-odd interior and leaves the
 * outline's pixels alone. The same shapes are drawn with solid and with XOR paint, where equal
 * pages mean that no pixel was painted twice, and a second XOR pass must clear the page. Other
 * cases cover too few points, huge coordinates and millions of points.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using namespace tw::raster;

namespace {

// Separate bits, so an XOR pixel touched by both pen and fill reads 3.
constexpr uint32_t kPen = 1, kFill = 2;

void draw(tw::test::Canvas& c, const std::vector<Point64>& pts, const Paint* pen, const Paint* fill,
          int64_t width = 1) {
    Pen p;
    p.width = width;
    polygon(c.surf, c.clip, pts.data(), static_cast<int64_t>(pts.size()), pen ? &p : nullptr, pen,
            fill);
}

} // namespace

TEST(Polygon, OutlineThroughEveryVertexAndFillInside) {
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas c(12, 9);
    draw(c, {{1, 1}, {9, 1}, {9, 6}, {1, 6}}, &pen, &fill); // closes by itself
    EXPECT_EQ(c.picture(".#o"), tw::test::art({"............", ".#########..", ".#ooooooo#..",
                                               ".#ooooooo#..", ".#ooooooo#..", ".#ooooooo#..",
                                               ".#########..", "............", "............"}));
    tw::test::Canvas t(12, 9);
    draw(t, {{1, 1}, {10, 7}, {1, 7}}, &pen, &fill);
    EXPECT_EQ(t.picture(".#o"), tw::test::art({"............", ".#..........", ".###........",
                                               ".#oo#.......", ".#ooo##.....", ".#ooooo#....",
                                               ".#oooooo##..", ".##########.", "............"}));
    // a repeated first point changes nothing
    tw::test::Canvas r(12, 9);
    draw(r, {{1, 1}, {10, 7}, {1, 7}, {1, 1}}, &pen, &fill);
    EXPECT_EQ(r.px, t.px);
}

TEST(Polygon, EvenOddLeavesThePentagramCentreOpen) {
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas c(100, 100);
    std::vector<Point64> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees are two fifths of a turn, so the edges skip every other vertex and
        // cross. The first point, at 90 degrees, is (50, 5); y is subtracted because rows grow
        // downwards.
        double a = (90 + i * 144) * 3.141592653589793 / 180;
        star.push_back({50 + std::lround(45 * std::cos(a)), 50 - std::lround(45 * std::sin(a))});
    }
    draw(c, star, &pen, &fill);
    EXPECT_EQ(c.at(50, 50), 0u);    // centre: crossed twice
    EXPECT_EQ(c.at(50, 12), kFill); // top point
    EXPECT_EQ(c.at(22, 38), kFill); // left point
    EXPECT_EQ(c.at(50, 5), kPen);   // top vertex
    EXPECT_EQ(c.at(5, 5), 0u);
}

TEST(Polygon, EveryPixelOnceUnderXor) {
    std::vector<std::vector<Point64>> shapes = {
        {{10, 10}, {90, 20}, {20, 90}},
        {{10, 10}, {90, 90}, {90, 10}, {10, 90}},           // bow tie
        {{50, 5}, {60, 95}, {5, 40}, {95, 40}, {40, 95}},   // star
        {{10, 10}, {50, 10}, {50, 10}, {90, 10}, {50, 80}}, // repeated and collinear points
        {{20, 20}, {80, 20}, {80, 80}, {20, 80}, {20, 20}, {80, 20}}, // edges drawn twice
        {{5, 50}, {95, 52}},                                          // two points: a line
        {{30, 30}, {31, 70}, {32, 30}, {33, 70}, {34, 30}},           // thin spikes
    };
    for (int64_t width : {1, 2, 5}) {
        for (const auto& pts : shapes) {
            SCOPED_TRACE(testing::Message()
                         << "width " << width << ", " << pts.size() << " points");
            Paint xp = tw::test::xor_ink(kPen), xf = tw::test::xor_ink(kFill),
                  pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
            tw::test::Canvas c(100, 100), s(100, 100);
            draw(c, pts, &xp, &xf, width);
            EXPECT_EQ(c.count(kPen | kFill), 0);
            draw(s, pts, &pen, &fill, width);
            // Solid paint hides a repeated pixel and XOR undoes it, so the pages differ wherever a
            // pixel was painted twice, even where the shape's own edges lie on top of each other.
            EXPECT_EQ(c.px, s.px);
            draw(c, pts, &xp, &xf, width);
            EXPECT_EQ(c.count_nonzero(), 0);
        }
    }
}

TEST(Polygon, DegenerateCountsAndTwoPoints) {
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas c(20, 20);
    draw(c, {}, &pen, &fill);
    draw(c, {{5, 5}}, &pen, &fill);
    EXPECT_EQ(c.count_nonzero(), 0);
    // With neither pen nor points, a count of 5 must still draw nothing.
    polygon(c.surf, c.clip, nullptr, 5, nullptr, nullptr, &fill);
    EXPECT_EQ(c.count_nonzero(), 0);
    draw(c, {{2, 3}, {12, 3}}, &pen, &fill);
    EXPECT_EQ(c.count(kPen), 11); // both ends
    EXPECT_EQ(c.count(kFill), 0);
    // all points equal: the pen's dot
    for (int64_t w : {1, 3}) {
        tw::test::Canvas d(20, 20);
        draw(d, {{9, 9}, {9, 9}, {9, 9}}, &pen, &fill, w);
        EXPECT_EQ(d.count(kPen), w * w);
    }
}

TEST(Polygon, HugeCoordinatesAreExact) {
    // the long edge is the line x + y = 40 across the page
    const int64_t far = 2000000000;
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas c(48, 48);
    // Each edge spans about 4,000,000,000, more than a 32-bit integer holds, and the product of
    // two such spans, about 1.6e19, is beyond a signed 64-bit one.
    draw(c, {{-far, -far}, {far + 40, -far}, {-far, far + 40}}, &pen, &fill);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            uint32_t want = x + y < 40 ? kFill : x + y == 40 ? kPen : 0;
            ASSERT_EQ(c.at(x, y), want) << x << "," << y;
        }
    tw::test::Canvas none(48, 48);
    // The edge between the first two points passes near y = 5 at x = 0, so it would cross the
    // page; coordinates this large are expected to draw nothing.
    draw(none, {{INT64_MIN, 0}, {INT64_MAX, 10}, {0, INT64_MAX}}, &pen, &fill);
    // Here the reason is position: no x is above -far + 1, well to the left of the page.
    draw(none, {{-far, -far}, {-far + 1, far}, {-far, far}}, &pen, &fill);
    EXPECT_EQ(none.count_nonzero(), 0);
}

TEST(Polygon, MillionsOfPoints) {
    // a circle of radius 40 traced by 2,000,000 points
    const int n = 2000000;
    std::vector<Point64> pts(n);
    for (int i = 0; i < n; ++i) {
        // A circumference of about 251 pixels takes 2,000,000 points, so some 8,000 in a row round
        // to the same pixel and nearly all edges have zero length.
        double a = 2 * 3.141592653589793 * i / n;
        pts[i] = {50 + std::lround(40 * std::cos(a)), 50 + std::lround(40 * std::sin(a))};
    }
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas c(100, 100);
    draw(c, pts, &pen, &fill);
    EXPECT_EQ(c.at(50, 50), kFill);
    EXPECT_EQ(c.at(90, 50), kPen);
    EXPECT_EQ(c.at(50, 9), 0u);
    EXPECT_EQ(c.components([](uint32_t v) { return v == 0; }, false), 1);
}

TEST(Polygon, DashedOutlineFollowsThePolylineAndKeepsClearOfTheFill) {
    const std::vector<Point64> pts = {{5, 5}, {90, 12}, {70, 90}, {12, 60}};
    std::vector<Point64> closed = pts;
    // The open list lacks the closing edge that polygon adds by itself, so the first point is
    // repeated for polyline.
    closed.push_back(pts[0]);
    for (auto [width, dashes] : {std::pair<int64_t, std::vector<uint32_t>>{1, {7, 4}},
                                 {1, {3, 4, 7, 4}},
                                 {4, {12, 9}},
                                 {1, {16, 0}}}) {
        SCOPED_TRACE(testing::Message()
                     << "width " << width << ", " << dashes.size() << " entries");
        Pen pen;
        pen.width = width;
        pen.dashes = dashes;
        tw::test::Canvas line(100, 100), poly(100, 100);
        Paint one = tw::test::ink(kPen), xp = tw::test::xor_ink(kPen),
              xf = tw::test::xor_ink(kFill);
        polyline(line.surf, line.clip, closed.data(), static_cast<int64_t>(closed.size()), pen,
                 one);
        polygon(poly.surf, poly.clip, pts.data(), 4, &pen, &xp, &xf);
        // Only pen pixels are compared; one that the fill had also touched would read 3 and break
        // the match.
        for (size_t i = 0; i < line.px.size(); ++i)
            ASSERT_EQ(poly.px[i] == kPen, line.px[i] == kPen) << i % 100 << "," << i / 100;
        // The shape's area is 4875, so this bound only proves that the fill is there, which the
        // comparison above would not notice.
        EXPECT_GT(poly.count(kFill), 2000);
        polygon(poly.surf, poly.clip, pts.data(), 4, &pen, &xp, &xf);
        EXPECT_EQ(poly.count_nonzero(), 0);
    }
}
