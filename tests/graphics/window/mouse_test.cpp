// Mouse positions and clicks recorded per kind, and handlers.
#include <gtest/gtest.h>

#include <vector>

#include "window_test_support.h"

namespace {

// Injects mouse events and checks what is recorded for each kind of event and when handlers run.
// Events are handled on the window thread, so a test calls settle before it reads a result. Each
// kind has its own record, which keeps the latest event or, after setmousequeuestatus, all of them
// in order. Reading with getmouseclick takes the event out, and take_all relies on that to finish.
// The handler tests collect their calls in variables at file level, which a test clears before
// use.
class Mouse : public ::testing::Test {
  protected:
    void SetUp() override { window = open_window(100, 80); }
    void TearDown() override { closegraph(ALL_WINDOWS); }
    void settle() { ASSERT_TRUE(twtest_wait_idle(window, 5000)); }
    std::vector<std::pair<int, int>> take_all(int kind) {
        std::vector<std::pair<int, int>> points;
        while (ismouseclick(kind)) {
            int x = 0, y = 0;
            getmouseclick(kind, x, y);
            points.emplace_back(x, y);
        }
        return points;
    }
    int window = -1;
};

using Points = std::vector<std::pair<int, int>>;

TEST_F(Mouse, EachKindKeepsOnlyItsLatestEventByDefault) {
    twtest_click(window, TWTEST_LEFT, 10, 20);
    twtest_click(window, TWTEST_LEFT, 30, 40);
    twtest_mouse_move(window, 5, 6);
    twtest_mouse_move(window, 7, 8);
    settle();
    EXPECT_EQ(take_all(WM_LBUTTONDOWN), (Points{{30, 40}}));
    EXPECT_EQ(take_all(WM_MOUSEMOVE), (Points{{7, 8}}));
    EXPECT_EQ(mousex(), 7);
    EXPECT_EQ(mousey(), 8);
}

TEST_F(Mouse, QueueAllKeepsEveryEventOldestFirst) {
    // The setting applies to one kind only. All three presses are kept, while of the two releases
    // only the later one, at 50, 3, remains.
    setmousequeuestatus(WM_LBUTTONDOWN, true);
    twtest_mouse_button(window, TWTEST_LEFT, 1, 1, 2);
    twtest_mouse_button(window, TWTEST_LEFT, 0, 1, 2);
    twtest_mouse_button(window, TWTEST_LEFT, 1, 50, 3); // far apart: no double click
    twtest_mouse_button(window, TWTEST_LEFT, 0, 50, 3);
    twtest_mouse_button(window, TWTEST_LEFT, 1, 1, 70);
    settle();
    EXPECT_EQ(take_all(WM_LBUTTONDOWN), (Points{{1, 2}, {50, 3}, {1, 70}}));
    EXPECT_EQ(take_all(WM_LBUTTONUP), (Points{{50, 3}})); // still queue-one
    // Back in the default mode a new press replaces the one before, so of the two clicks only 90,
    // 70 is left.
    setmousequeuestatus(WM_LBUTTONDOWN, false);
    twtest_click(window, TWTEST_LEFT, 9, 9);
    twtest_click(window, TWTEST_LEFT, 90, 70);
    settle();
    EXPECT_EQ(take_all(WM_LBUTTONDOWN), (Points{{90, 70}}));
}

// Written by the handlers and read by the test without a lock, so a test must settle before it
// looks at them.
std::vector<int> handler_order;
Points handler_points;
bool handler_saw_position = false;
// A registered handler receives only x and y, so each lambda passes its own kind. The flag
// compares the handler's arguments with mousex and mousey during the call, and stays true once
// they have matched.
void on_event(int kind, int x, int y) {
    handler_order.push_back(kind);
    handler_points.emplace_back(x, y);
    handler_saw_position = handler_saw_position || (mousex() == x && mousey() == y);
}

TEST_F(Mouse, HandlerRunsAfterThePositionIsStored) {
    handler_order.clear();
    handler_points.clear();
    registermousehandler(WM_LBUTTONDOWN, [](int x, int y) { on_event(WM_LBUTTONDOWN, x, y); });
    twtest_click(window, TWTEST_LEFT, 12, 34);
    settle();
    EXPECT_EQ(handler_points, (Points{{12, 34}}));
    EXPECT_TRUE(handler_saw_position);
    // A null handler removes the earlier one, so the second click must leave the number of points
    // at 1.
    registermousehandler(WM_LBUTTONDOWN, nullptr);
    twtest_click(window, TWTEST_LEFT, 60, 60);
    settle();
    EXPECT_EQ(handler_points.size(), 1u);
}

TEST_F(Mouse, DoubleClickRecordsPressReleaseDoubleRelease) {
    handler_order.clear();
    const int kinds[] = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
    registermousehandler(kinds[0], [](int x, int y) { on_event(WM_LBUTTONDOWN, x, y); });
    registermousehandler(kinds[1], [](int x, int y) { on_event(WM_LBUTTONUP, x, y); });
    registermousehandler(kinds[2], [](int x, int y) { on_event(WM_LBUTTONDBLCLK, x, y); });
    // Two clicks on the same spot form a double click: the second press arrives as
    // WM_LBUTTONDBLCLK in place of a second WM_LBUTTONDOWN.
    twtest_click(window, TWTEST_LEFT, 20, 20);
    twtest_click(window, TWTEST_LEFT, 20, 20);
    settle();
    EXPECT_EQ(handler_order,
              (std::vector<int>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    EXPECT_TRUE(ismouseclick(WM_LBUTTONDBLCLK));
}

TEST_F(Mouse, ClearAndEmptyQueuesAndBadKinds) {
    twtest_mouse_button(window, TWTEST_RIGHT, 1, 4, 5);
    settle();
    EXPECT_TRUE(ismouseclick(WM_RBUTTONDOWN));
    clearmouseclick(WM_RBUTTONDOWN);
    EXPECT_FALSE(ismouseclick(WM_RBUTTONDOWN));
    int x = 0, y = 0;
    getmouseclick(WM_RBUTTONDOWN, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    // One below and one above the range of mouse messages, and both ends of int. Queries find no
    // event and report -1, and the setters must accept such a kind without ending the program.
    for (int kind : {WM_MOUSEMOVE - 1, WM_MOUSEWHEEL + 1, -2147483647 - 1, 2147483647}) {
        EXPECT_FALSE(ismouseclick(kind));
        getmouseclick(kind, &x, &y);
        EXPECT_EQ(x, -1);
        clearmouseclick(kind);
        setmousequeuestatus(kind, true);
        registermousehandler(kind, nullptr);
    }
}

TEST_F(Mouse, WheelAndNegativePositionsKeepTheirSign) {
    // Windows packs each coordinate into 16 bits, so -5 travels as 0xFFFB and would read as 65531
    // if the sign were dropped.
    twtest_mouse_move(window, -5, -7);
    settle();
    EXPECT_EQ(mousex(), -5);
    EXPECT_EQ(mousey(), -7);
    twtest_mouse_wheel(window, 1, 10, 10);
    settle();
    EXPECT_TRUE(ismouseclick(WM_MOUSEWHEEL));
}

} // namespace
