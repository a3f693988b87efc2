// The grid of what changed on a page since the screen took it: the parts a
// paint copies, and which of them a paint clears.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "user/page_set.h"

namespace {

using tw::user::PageDamage;

std::vector<RECT> parts(const PageDamage& d, RECT within) {
    std::vector<RECT> out;
    d.each(within, [&](const RECT& r) { out.push_back(r); });
    return out;
}

bool same(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].left != b[i].left || a[i].top != b[i].top || a[i].right != b[i].right ||
            a[i].bottom != b[i].bottom)
            return false;
    return true;
}

// A 640 x 480 page has tiles of 8 x 4.
TEST(PageDamage, MarksWholeTilesAndHandsThemOutCutToThePaint) {
    const RECT page{0, 0, 640, 480};
    struct Case {
        const char* name;
        RECT marked;
        RECT within;
        std::vector<RECT> expected;
    } cases[] = {
        {"one pixel", {15, 15, 16, 16}, page, {{8, 12, 16, 16}}},
        {"cut to the paint", {15, 15, 16, 16}, {12, 0, 640, 14}, {{12, 12, 16, 14}}},
        {"outside the paint", {15, 15, 16, 16}, {100, 100, 200, 200}, {}},
        {"tiles side by side are one run", {5, 0, 25, 1}, page, {{0, 0, 32, 4}}},
        {"one run a tile row", {0, 0, 10, 5}, page, {{0, 0, 16, 4}, {0, 4, 16, 8}}},
        {"a run across the grid's words", {500, 0, 530, 4}, page, {{496, 0, 536, 4}}},
        {"the last column and row", {639, 479, 640, 480}, page, {{632, 476, 640, 480}}},
        {"absurd corners: all of it",
         {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         {0, 0, 640, 4},
         {{0, 0, 640, 4}}},
        {"off the page", {-50, -50, 0, 0}, page, {}},
        {"empty", {30, 30, 30, 40}, page, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageDamage d;
        d.set_size(640, 480);
        d.mark(c.marked);
        EXPECT_TRUE(same(parts(d, c.within), c.expected));
    }
}

// A paint clears only tiles it covered whole: a tile it painted in part may
// still hold changes it left out.
TEST(PageDamage, APaintClearsTheTilesItCoveredWhole) {
    PageDamage d;
    d.set_size(640, 480);
    d.mark({0, 0, 30, 4});
    d.clear_inside({5, 0, 640, 480}); // tile 0 only in part
    EXPECT_TRUE(same(parts(d, {0, 0, 640, 480}), {{0, 0, 8, 4}}));
    d.clear_inside({0, 0, 8, 4});
    EXPECT_TRUE(parts(d, {0, 0, 640, 480}).empty());

    // Tiles at the page's edge end with it: 201 x 50 has tiles of 2 x 1,
    // the last column's 1 pixel wide.
    d.set_size(201, 50);
    d.mark_all();
    d.clear_inside({200, 0, 201, 50}); // the last column, 1 pixel wide
    EXPECT_TRUE(same(parts(d, {198, 0, 201, 1}), {{198, 0, 200, 1}}));
    d.clear();
    EXPECT_TRUE(parts(d, {0, 0, 201, 50}).empty());

    // All of it, marked at once, is cleared tile by tile as well.
    d.mark_all();
    d.clear_inside({0, 0, 201, 49});
    EXPECT_TRUE(same(parts(d, {0, 0, 201, 50}), {{0, 49, 201, 50}}));
}

} // namespace
