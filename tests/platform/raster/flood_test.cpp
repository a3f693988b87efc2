/*
 * Runs the flood fill on small walled pictures built from text and on large or random pages, then
 * compares the result with a drawn or computed one. The fill starts from a seed, stops at one
 * border colour and at the clip, and answers whether it painted. Some paints leave a pixel looking
 * open or turn it into the border colour, so the surface alone can't tell where the fill has been.
 * XOR paint makes a second visit visible, since it puts the old value back.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace tw::raster;

namespace {

constexpr uint32_t kWall = 9, kFill = 2;

// '#' is wall, anything else open.
tw::test::Canvas from_art(const std::vector<std::string>& rows) {
    // The first row sets the width, so the art must have at least one row, and no row may be
    // shorter than the first.
    tw::test::Canvas c(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            c.set(x, y, rows[y][x] == '#' ? kWall : 0);
    return c;
}

} // namespace

TEST(FloodFill, FillsAMazeThroughFourConnectedPassagesOnly) {
    tw::test::Canvas c = from_art({
        "############",
        "#..#.......#",
        "#.##.#####.#",
        "#.#..#...#.#",
        "#.#.##.#.#.#",
        "#...#..#...#",
        "#####.######",
        "#...#.#..#.#",
        "#.#.##.#...#",
        "############",
    });
    EXPECT_TRUE(flood_fill(c.surf, c.clip, 1, 1, kWall, tw::test::ink(kFill)));
    // the lower rooms stay closed off; (6, 8) touches the corridor only
    // diagonally
    EXPECT_EQ(c.picture("..o......#"), tw::test::art({
                                           "############",
                                           "#oo#ooooooo#",
                                           "#o##o#####o#",
                                           "#o#oo#ooo#o#",
                                           "#o#o##o#o#o#",
                                           "#ooo#oo#ooo#",
                                           "#####o######",
                                           "#...#o#..#.#",
                                           "#.#.##.#...#",
                                           "############",
                                       }));
}

TEST(FloodFill, RefusesSeedsOnTheBorderOrOutsideTheClip) {
    tw::test::Canvas c = from_art({"#....", "#....", "#...."});
    const std::vector<uint32_t> before = c.px;
    // The right and bottom edges of a clip are exclusive, so this one admits columns 1 to 3 and
    // rows 0 to 2: (4, 1) and (2, 3) are each one step too far.
    IRect clip{1, 0, 4, 3};
    for (auto [x, y] : {std::pair<int64_t, int64_t>{0, 0},
                        {4, 1},
                        {-1, 1},
                        {2, 3},
                        {INT64_MIN, INT64_MAX},
                        {INT64_MAX, 0}})
        EXPECT_FALSE(flood_fill(c.surf, clip, x, y, kWall, tw::test::ink(kFill))) << x << "," << y;
    EXPECT_FALSE(flood_fill(c.surf, c.clip, 0, 1, kWall, tw::test::ink(kFill))); // on the border
    EXPECT_FALSE(flood_fill(c.surf, IRect{}, 2, 1, kWall, tw::test::ink(kFill)));
    EXPECT_EQ(c.px, before);
    // inside the clip: fills up to the clip edge and no further
    EXPECT_TRUE(flood_fill(c.surf, clip, 2, 1, kWall, tw::test::ink(kFill)));
    EXPECT_EQ(c.picture("..o......#"), tw::test::art({"#ooo.", "#ooo.", "#ooo."}));
}

TEST(FloodFill, PaintsThatReproduceTheSeedOrBorderColourStillEnd) {
    tw::test::Canvas base = from_art({
        "##########",
        "#........#",
        "#.######.#",
        "#.#....#.#",
        "#.#....#.#",
        "#........#",
        "##########",
    });
    // pattern of border colour and the open colour itself
    Paint pat;
    // On row 1 the byte is 0xAA, and the seed at x = 1 reads bit 6, which is clear, so it is
    // painted 0 and still looks open. A fill that relied on the painted colour to mark visited
    // pixels could go round the loop forever.
    pat.patterned = true;
    pat.one = kWall;
    pat.zero = 0;
    for (int i = 0; i < 8; ++i)
        pat.rows[i] = static_cast<uint8_t>(i & 1 ? 0xAA : 0x55);
    tw::test::Canvas c(base);
    EXPECT_TRUE(flood_fill(c.surf, c.clip, 1, 1, kWall, pat));
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            bool region = base.at(x, y) == 0;
            uint32_t want = region ? (((pat.rows[y & 7] >> (7 - (x & 7))) & 1) ? kWall : 0) : kWall;
            ASSERT_EQ(c.at(x, y), want) << x << "," << y;
        }
    // XOR twice restores
    tw::test::Canvas x(base);
    // The first pass turns the open 0 into 1, which is still not kWall, so the second pass covers
    // the same region and 1 ^ 1 gives 0 again.
    flood_fill(x.surf, x.clip, 1, 1, kWall, tw::test::xor_ink(1));
    EXPECT_EQ(x.count(1), base.count(0));
    flood_fill(x.surf, x.clip, 1, 1, kWall, tw::test::xor_ink(1));
    EXPECT_EQ(x.px, base.px);
}

TEST(FloodFill, WholeLargePageAndCombFinish) {
    tw::test::Canvas big(4096, 4096);
    EXPECT_TRUE(flood_fill(big.surf, big.clip, 2000, 3000, kWall, tw::test::ink(kFill)));
    EXPECT_EQ(big.count(kFill), 4096 * 4096);
    // a serpentine of one-pixel corridors: many short spans and a deep stack
    tw::test::Canvas comb(1025, 1025);
    // Every odd row is a wall with one gap, at the right end for y = 1 and at the left for y = 3,
    // so the only way down runs through the full length of each open row.
    for (int y = 1; y < comb.h; y += 2)
        for (int x = 0; x < comb.w; ++x)
            if (x != ((y / 2) % 2 ? 0 : comb.w - 1)) comb.set(x, y, kWall);
    const int open = comb.count(0);
    EXPECT_TRUE(flood_fill(comb.surf, comb.clip, 0, 0, kWall, tw::test::ink(kFill)));
    EXPECT_EQ(comb.count(kFill), open);
}

// Against a pixel-by-pixel reference: random walls on widths around the
// 64-pixel words the fill scans by, inside a clip that starts off word
// boundaries, with XOR paint (each pixel must be painted exactly once) and
// a second fill reusing the scratch of the first.
TEST(FloodFill, MatchesAPixelByPixelFillAcrossWordEdges) {
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int w : {1, 63, 64, 65, 129, 200}) {
        for (int density : {10, 35, 50}) {
            tw::test::Canvas base(w + 6, 23);
            // Open pixels take mixed values 0 to 3, so the fill has to go by the border colour and
            // not by the seed's own.
            for (uint32_t& v : base.px)
                v = (next() >> 16) % 100 < static_cast<uint32_t>(density) ? kWall
                                                                          : (next() >> 20) & 3;
            const IRect clip{3, 2, 3 + w, 21};
            const int sx = 3 + static_cast<int>((next() >> 8) % w),
                      sy = 2 + static_cast<int>((next() >> 8) % 19);
            base.set(sx, sy, 1);
            // reference: 4-connected flood over non-wall pixels inside the clip
            std::vector<char> in(base.px.size(), 0);
            std::vector<std::pair<int, int>> todo{{sx, sy}};
            // Marked when pushed, so a pixel enters the list once even if several neighbours reach
            // it.
            in[static_cast<size_t>(sy) * base.w + sx] = 1;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < clip.left || nx >= clip.right || ny < clip.top || ny >= clip.bottom)
                        continue;
                    const size_t i = static_cast<size_t>(ny) * base.w + nx;
                    if (in[i] || base.px[i] == kWall) continue;
                    in[i] = 1;
                    todo.push_back({nx, ny});
                }
            }
            tw::test::Canvas c(base);
            // The paint is 9 ^ 1 = 8, which takes the open values 0 to 3 to 8 to 11; a 1, such as
            // the seed, becomes 9, the border colour, in mid-fill. A pixel painted twice would
            // fall back to its base value and fail below.
            ASSERT_TRUE(flood_fill(c.surf, clip, sx, sy, kWall, tw::test::xor_ink(kWall ^ 1)));
            for (size_t i = 0; i < c.px.size(); ++i)
                ASSERT_EQ(c.px[i], in[i] ? base.px[i] ^ kWall ^ 1 : base.px[i])
                    << "w " << w << " density " << density << " pixel " << i % base.w << ","
                    << i / base.w;
        }
    }
}
