// Dash patterns of one-pixel lines and polylines.
#include "canvas.h"

#include <gtest/gtest.h>

namespace tw::raster::test {
using namespace tw::test;
namespace {

struct DashCase {
    const char* name;
    std::vector<uint32_t> dashes;
    const char* row; // a 24-step line from x = 0
};

TEST(Dashes, HorizontalLineOfTwentyFourSteps) {
    const DashCase cases[] = {
        {"solid", {16, 0}, "########################"},
        {"dotted", {3, 4}, "####...####...####...###"},
        {"center", {3, 4, 7, 4}, "####...########...####.."},
        {"dashed", {7, 4}, "########...########...##"},
        {"user 0x00FF", {7, 9}, "########........########"},
        {"user 0xFF00", {7, 8}, "########.......########."},
        {"user 0x5555", {0, 2, 0, 2}, "#.#.#.#.#.#.#.#.#.#.#.#."},
        {"gap of one", {2, 1}, "########################"},
        {"all zero", {0, 0, 0, 0}, "########################"},
        {"none", {}, "########################"},
        {"odd count", {2}, "###.###.###.###.###.###."},
    };
    for (const DashCase& k : cases) {
        for (Mix mix : {Mix::Copy, Mix::Xor}) {
            Canvas c(24, 1);
            draw(c, {{0, 0}, {24, 0}}, pen(1, k.dashes), Paint::solid(1, mix));
            EXPECT_EQ(c.letters(), std::string(k.row) + "\n") << k.name;
        }
    }
}

// Positions count major-axis steps, run on across the segments of one call
// and start afresh with the next call.
TEST(Dashes, ContinueAcrossSegmentsAndRestartPerCall) {
    Canvas c(8, 9);
    draw(c, {{0, 0}, {5, 0}, {5, 8}}, pen(1, {3, 4}), ink());
    draw(c, {{0, 8}, {3, 2}}, pen(1, {3, 4}), ink(2)); // diagonal: steps along y
    EXPECT_EQ(c.letters(), art({"####....",            //
                                "........",            //
                                ".....#..",            //
                                ".....#..",            //
                                ".....#..",            //
                                "..a..#..",            //
                                ".a......",            //
                                ".a......",            //
                                "a......."}));
}

// A dashed polyline drawn with XOR that crosses itself toggles the shared
// pixels once.
TEST(Dashes, XorPolylineTogglesEachPixelOnce) {
    const std::vector<Point64> path = {{0, 5}, {11, 5}, {6, 0}, {6, 11}, {0, 0}, {11, 11}};
    for (const auto& dashes : {std::vector<uint32_t>{}, {3, 4}, {7, 4}, {0, 2}}) {
        Canvas once(12, 12), copied(12, 12);
        draw(once, path, pen(1, dashes), xor_ink());
        draw(copied, path, pen(1, dashes), ink());
        EXPECT_EQ(once.letters(), copied.letters());
        EXPECT_GT(copied.count_nonzero(), 20);
    }
}

} // namespace
} // namespace tw::raster::test
