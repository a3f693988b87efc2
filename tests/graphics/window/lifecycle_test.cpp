// Window numbering, the current window and closing.
#include <gtest/gtest.h>

#include "window_test_support.h"

namespace {

// Opens and closes windows and checks their numbers, which of them is current, and what is
// released. This helper judges a window by its slot in the window table: the number must lie below
// the count and the slot must hold a handle. Closing clears the slot but does not shorten the
// table, which is why numbers keep rising. Each test closes what is left in TearDown, and numbers
// are compared with the first one a test receives because earlier tests may have used some up.
bool is_open(int window) {
    return window >= 0 && window < BGI__WindowCount && BGI__WindowTable[window] != NULL;
}

class Lifecycle : public ::testing::Test {
  protected:
    void TearDown() override { closegraph(ALL_WINDOWS); }
};

TEST_F(Lifecycle, NumbersCountUpAndAreNeverReused) {
    const int first = initwindow(64, 48);
    ASSERT_GE(first, 0);
    const int second = initwindow(64, 48);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(getcurrentwindow(), second);
    closegraph(first);
    const int third = initwindow(64, 48);
    EXPECT_EQ(third, first + 2);
    EXPECT_FALSE(is_open(first));
    EXPECT_TRUE(is_open(second));
    EXPECT_EQ(BGI__WindowCount, static_cast<int>(BGI__WindowTable.size()));
}

TEST_F(Lifecycle, CloseCurrentLeavesOthersOpenButNoneCurrent) {
    const int a = initwindow(32, 32);
    const int b = initwindow(32, 32);
    closegraph(CURRENT_WINDOW);
    EXPECT_FALSE(is_open(b));
    EXPECT_TRUE(is_open(a));
    EXPECT_EQ(getcurrentwindow(), NO_CURRENT_WINDOW);
    closegraph(CURRENT_WINDOW); // no current window: nothing happens
    EXPECT_TRUE(is_open(a));
    setcurrentwindow(a);
    EXPECT_EQ(getcurrentwindow(), a);
    // getactivepage ends the program when no window is current, so a normal return shows that the
    // choice of window took effect.
    EXPECT_EQ(getactivepage(), 0); // drawing works again
}

TEST_F(Lifecycle, ClosingAnotherWindowKeepsTheCurrentOne) {
    const int a = initwindow(32, 32);
    const int b = initwindow(32, 32);
    closegraph(a);
    EXPECT_EQ(getcurrentwindow(), b);
}

TEST_F(Lifecycle, CloseAllClosesEveryWindow) {
    const int a = initwindow(32, 32);
    const int b = initwindow(32, 32);
    closegraph(ALL_WINDOWS);
    EXPECT_FALSE(is_open(a));
    EXPECT_FALSE(is_open(b));
    EXPECT_EQ(getcurrentwindow(), NO_CURRENT_WINDOW);
}

TEST_F(Lifecycle, ClosingNumbersThatNameNoOpenWindowDoesNothing) {
    const int a = initwindow(32, 32);
    closegraph(a);
    const int b = initwindow(32, 32);
    // Covers a closed number, the first number past the table, one far beyond it, a negative one
    // and both ends of int. The lowest int is written as a subtraction because 2147483648 does not
    // fit an int literal.
    for (int window :
         {a, BGI__WindowCount, BGI__WindowCount + 100, -4, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(window);
        closegraph(window);
        EXPECT_TRUE(is_open(b));
        EXPECT_EQ(getcurrentwindow(), b);
    }
}

TEST_F(Lifecycle, SetCurrentWindowIgnoresNumbersOfNoOpenWindow) {
    const int closed = initwindow(32, 32);
    closegraph(closed);
    const int open = initwindow(32, 32);
    for (int window : {-1, -3, closed, BGI__WindowCount, 2147483647}) {
        SCOPED_TRACE(window);
        setcurrentwindow(window);
        EXPECT_EQ(getcurrentwindow(), open);
    }
}

TEST_F(Lifecycle, ClosingReleasesEverythingTheWindowMade) {
    // The first window of the process also registers the class.
    closegraph(initwindow(16, 16));
    const LiveCounts before = settled_live_counts();
    const int a = initwindow(200, 100, "titled", 0, 0, true, true);
    const int b = initwindow(50, 50, "");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    setcolor(RED);
    setfillstyle(HATCH_FILL, BLUE);
    bar(0, 0, 20, 20);
    // Shows that the counts do react to the open windows; without this the comparison after
    // closing could pass for no reason.
    EXPECT_NE(live_counts(), before);
    closegraph(ALL_WINDOWS);
    EXPECT_TRUE(live_counts_return_to(before))
        << "before: " << describe(before) << "\nafter:  " << describe(live_counts());
}

TEST_F(Lifecycle, WindowThreadFreesItsRecordWhenClosed) {
    const int window = initwindow(16, 16);
    // The handle is saved first because closing clears the table slot.
    HWND hwnd = BGI__WindowTable[window];
    ASSERT_NE(BGI__GetWindowDataPtr(hwnd), nullptr);
    closegraph(window);
    // The record is freed by the window thread, which may come after closegraph has returned, so
    // the check polls.
    EXPECT_TRUE(wait_until([&] { return BGI__GetWindowDataPtr(hwnd) == nullptr; }));
}

} // namespace
