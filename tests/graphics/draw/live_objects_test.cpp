/*
 * Counts live pens, brushes, bitmaps and regions before and after many drawing calls and expects
 * the same numbers. Setters run singly in long loops, figures and clearing together in mixed
 * rounds.
 */
#include "draw_window.h"

namespace {

constexpr int kRounds = 1000000;

const int kKinds[] = {TWTEST_PENS, TWTEST_BRUSHES, TWTEST_BITMAPS, TWTEST_REGIONS};

std::vector<long> LiveCounts() {
    std::vector<long> counts;
    for (int kind : kKinds)
        counts.push_back(twtest_live_objects(kind));
    return counts;
}

struct Loop {
    const char* what;
    std::function<void(int)> round;
};

using LiveObjects = DrawWindow;

TEST_F(LiveObjects, SettersReplaceTheirObjectsWithoutLeaking) {
    // Static storage lets the lambda use the array with an empty capture list.
    static char pattern[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const Loop loops[] = {
        {"setcolor", [](int i) { setcolor(i & 15); }},
        {"setlinestyle", [](int i) { setlinestyle(i % 6, 0x1234, 1 + (i & 1)); }},
        {"setfillstyle", [](int i) { setfillstyle(i % 14, RED); }},
        {"setfillpattern", [](int i) { setfillpattern(pattern, i & 15); }},
        {"setviewport", [](int i) { setviewport(i & 7, 0, 100, 100, i & 1); }},
    };
    for (const Loop& loop : loops) {
        loop.round(0); // the first call may replace stock objects
        const std::vector<long> before = LiveCounts();
        for (int i = 0; i < kRounds; ++i)
            loop.round(i);
        graphresult();
        // The counts must match exactly, so a single object left over from a million rounds fails
        // the test.
        EXPECT_EQ(LiveCounts(), before) << loop.what;
    }
}

TEST_F(LiveObjects, FiguresAndClearingCreateNothingLasting) {
    // Puts the same colour and fill in place before the baseline and after each round, so both
    // counts are taken in the same state.
    const auto reset = [] {
        graphdefaults();
        setcolor(WHITE);
        setfillstyle(SLASH_FILL, RED);
    };
    reset();
    const std::vector<long> before = LiveCounts();
    for (int i = 0; i < 2000; ++i) {
        cleardevice();
        clearviewport();
        setviewport(10, 10, 100, 100, 1);
        cleardevice();
        bar(0, 0, 20, 20);
        bar3d(30, 30, 50, 50, 5, 1);
        pieslice(60, 60, 0, 90, 10);
        floodfill(5, 5, WHITE);
        reset();
    }
    EXPECT_EQ(LiveCounts(), before);
}

} // namespace
