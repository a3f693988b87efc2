// graphics.h leaves the program's own names alone: globals named like
// standard library names build, and the C++ forms work beside the C ones.
#include "graphics.h"
#include "tarnwick_test.h"

#include <gtest/gtest.h>

int map = 1;
int size = 2;
double string = 3;
int vector[4];
int line_count(int map) {
    return map + size;
}

namespace {

TEST(Header, ProgramNamesDoNotClashAndDefaultsApply) {
    EXPECT_EQ(line_count(map), 3);
    EXPECT_EQ(string, 3.0);
    twtest_use_headless();
    const int window = initwindow(30, 20); // title, position and flags defaulted
    ASSERT_GE(window, 0);
    int x = 0, y = 0;
    getmouseclick(WM_LBUTTONDOWN, x, y);
    EXPECT_EQ(x, -1);
    bgiout << "text";
    outstream();
    EXPECT_TRUE(bgiout.str().empty());
    closegraph(); // every window
    EXPECT_EQ(getcurrentwindow(), NO_CURRENT_WINDOW);
}

} // namespace
