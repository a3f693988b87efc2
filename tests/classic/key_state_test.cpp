// GetAsyncKeyState, GetKeyState and GetCursorPos against injected keys and
// mouse buttons, in any of the program's windows.
#include <gtest/gtest.h>

#include "graphics.h"
#include "tarnwick_test.h"
#include "windows.h"

namespace {

// Opens two windows, since a key's state belongs to the whole program and must be seen whichever
// window got the press.
class KeyState : public ::testing::Test {
  protected:
    void SetUp() override {
        twtest_use_headless();
        first_ = initwindow(200, 100, "first");
        second_ = initwindow(200, 100, "second", 300, 0);
        setcurrentwindow(first_);
    }
    void TearDown() override { closegraph(ALL_WINDOWS); }
    // The top bit tells whether the key is held now; the low bit, about earlier presses, is masked
    // off.
    bool down(int vk) { return (GetAsyncKeyState(vk) & 0x8000) != 0; }

    int first_ = -1, second_ = -1;
};

TEST_F(KeyState, KeysAndButtonsAreDownBetweenPressAndRelease) {
    // Pairs each code with a function that presses or releases it, so that keys and mouse buttons
    // can go through the same checks.
    const struct {
        int vk;
        std::function<void(int window, bool down)> press;
    } cases[] = {
        {VK_LEFT,
         [](int w, bool d) { d ? twtest_key_down(w, VK_LEFT, -1, 0) : twtest_key_up(w, VK_LEFT); }},
        {'A', [](int w, bool d) { d ? twtest_key_down(w, 'A', 'a', 0) : twtest_key_up(w, 'A'); }},
        {VK_SPACE,
         [](int w, bool d) {
             d ? twtest_key_down(w, VK_SPACE, ' ', 0) : twtest_key_up(w, VK_SPACE);
         }},
        {VK_LBUTTON, [](int w, bool d) { twtest_mouse_button(w, TWTEST_LEFT, d, 5, 5); }},
        {VK_RBUTTON, [](int w, bool d) { twtest_mouse_button(w, TWTEST_RIGHT, d, 5, 5); }},
        {VK_MBUTTON, [](int w, bool d) { twtest_mouse_button(w, TWTEST_MIDDLE, d, 5, 5); }},
    };
    for (const auto& c : cases) {
        // Only first_ is current, so the round with second_ shows that the current window does not
        // matter.
        for (int window : {first_, second_}) {
            SCOPED_TRACE(testing::Message() << "vk " << c.vk << " window " << window);
            GetAsyncKeyState(c.vk);
            EXPECT_FALSE(down(c.vk));
            c.press(window, true);
            EXPECT_TRUE(down(c.vk));
            // The result is a signed 16-bit value whose top bit means held, so a held key reads as
            // negative.
            EXPECT_LT(GetKeyState(c.vk), 0);
            c.press(window, false);
            EXPECT_FALSE(down(c.vk));
            EXPECT_GE(GetKeyState(c.vk), 0);
        }
    }
}

TEST_F(KeyState, LowBitTellsOfAPressSinceTheLastCall) {
    // Uses up a press that may be remembered from before, so the 1 below can only come from the
    // key pressed here.
    GetAsyncKeyState(VK_RETURN);
    twtest_key_press(first_, VK_RETURN, 13);
    // The key is already up again, so the top bit is clear and the low bit alone remains; reading
    // it clears it, and the next call gives 0.
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN), 1);
    EXPECT_EQ(GetAsyncKeyState(VK_RETURN), 0);
}

TEST_F(KeyState, SidedModifiersSetTheGenericOnes) {
    twtest_key_down(first_, VK_LSHIFT, -1, 0);
    // Held in the other window, so the generic code must join both sides and both windows: it
    // stays down until the second shift is let go.
    twtest_key_down(second_, VK_RSHIFT, -1, 0);
    EXPECT_TRUE(down(VK_SHIFT));
    twtest_key_up(first_, VK_LSHIFT);
    EXPECT_TRUE(down(VK_SHIFT));
    twtest_key_up(second_, VK_RSHIFT);
    EXPECT_FALSE(down(VK_SHIFT));
    twtest_key_down(first_, VK_RCONTROL, -1, 0);
    EXPECT_TRUE(down(VK_CONTROL));
    twtest_key_up(first_, VK_RCONTROL);
    EXPECT_FALSE(down(VK_CONTROL));
}

TEST_F(KeyState, GetKeyStateToggles) {
    // The toggle may start either way, so the test compares with its first value; two presses
    // bring it back.
    const int before = GetKeyState(VK_CAPITAL) & 1;
    twtest_key_press(first_, VK_CAPITAL, -1);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, !before);
    twtest_key_press(first_, VK_CAPITAL, -1);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, before);
}

TEST_F(KeyState, OutOfRangeCodesAreUp) {
    // Codes fit in a byte, so 256 is the first one past the end.
    for (int vk : {0, -1, 256, 100000})
        EXPECT_EQ(GetAsyncKeyState(vk), 0) << vk;
}

TEST_F(KeyState, CursorPositionIsInScreenCoordinates) {
    twtest_mouse_move(second_, 10, 20);
    POINT p{-1, -1};
    ASSERT_TRUE(GetCursorPos(&p));
    twtest_mouse_move(first_, 10, 20);
    POINT q{-1, -1};
    ASSERT_TRUE(GetCursorPos(&q));
    // The same point in both windows: second_ was opened 300 to the right, so only x differs.
    EXPECT_EQ(p.x - q.x, 300);
    EXPECT_EQ(p.y, q.y);
    EXPECT_FALSE(GetCursorPos(NULL));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN) > 0, true);
}

} // namespace
