/*
 * Injects keys, clicks, wheel turns and close requests through the test controls and checks which
 * messages the window procedure gets, and in what order. The fixture waits until the window thread
 * has settled, then drains the shared recorder, so each check sees just the input since the
 * previous one. Tests clear the recorder after the window settles, to drop the messages of its
 * creation.
 */
#include "window_fixture.h"

#include "tarnwick_test.h"

#include <gtest/gtest.h>

namespace {

using twt::recorder;

// Messages a key or mouse test looks at.
const std::vector<UINT> kNoise = {WM_SETCURSOR, WM_NCHITTEST, WM_PAINT, WM_MOUSEMOVE};

// Input goes in through window number 0; received() and messages() both drain the recorder, so use
// one of them per batch of input.
class Input : public ::testing::Test {
  protected:
    void SetUp() override {
        twt::register_classes();
        recorder().clear();
    }
    // What the window received since the last call, after it settled.
    std::vector<twt::Received> received(const twt::WindowThread& w) {
        // EXPECT, since a fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(twt::settle(w));
        std::vector<twt::Received> out;
        for (const auto& r : recorder().take())
            if (std::find(kNoise.begin(), kNoise.end(), r.message) == kNoise.end())
                out.push_back(r);
        return out;
    }
    std::vector<UINT> messages(const twt::WindowThread& w) {
        std::vector<UINT> out;
        for (const auto& r : received(w))
            out.push_back(r.message);
        return out;
    }
};

TEST_F(Input, KeyPressesProduceTheirCharacterRightAfterThemselves) {
    twt::WindowThread w;
    ASSERT_TRUE(twt::settle(w));
    recorder().clear();
    twtest_key_press(0, 'A', 'A');  // Shift+A
    twtest_key_press(0, VK_F1, -1); // no character
    twtest_key_press(0, 'E', 0xE9); // a key giving e-acute
    std::vector<twt::Received> got = received(w);
    // A character of -1 yields no WM_CHAR, so the three presses give 3 + 2 + 3 = 8 messages.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'},    {WM_KEYUP, 'A'}, {WM_KEYDOWN, VK_F1},
        {WM_KEYUP, VK_F1}, {WM_KEYDOWN, 'E'}, {WM_CHAR, 0xE9}, {WM_KEYUP, 'E'},
    };
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, expected[i].first) << i;
        EXPECT_EQ(got[i].wparam, expected[i].second) << i;
    }
    // Auto-repeat: one press and one character per repeat.
    twtest_key_down(0, VK_RIGHT, -1, 0);
    twtest_key_down(0, VK_RIGHT, -1, 1);
    twtest_key_down(0, 'Q', 'q', 1);
    got = received(w);
    // The two VK_RIGHT presses give one message each and Q gives two, so index 1 is the repeated
    // arrow and index 3 the character.
    ASSERT_EQ(got.size(), 4u);
    // Bit 30 of a key message's lParam says the key was already down, which marks a repeat.
    EXPECT_EQ(got[1].lparam & (LPARAM{1} << 30), LPARAM{1} << 30);
    EXPECT_EQ(got[3].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(got[3].wparam, static_cast<WPARAM>('q'));
}

TEST_F(Input, AltKeysGiveSystemCharactersAndAltF4Closes) {
    twt::WindowThread w;
    ASSERT_TRUE(twt::settle(w));
    recorder().clear();
    twtest_syskey_down(0, 'X', 'x');
    EXPECT_EQ(messages(w), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSCHAR}));
    twtest_syskey_down(0, VK_F4, -1);
    // F4 has no character, so no WM_SYSCHAR appears; the close request arrives by way of
    // WM_SYSCOMMAND.
    EXPECT_EQ(messages(w), (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSCOMMAND, WM_CLOSE}));
    // Alt+Space asks for the system menu.
    twtest_syskey_down(0, VK_SPACE, ' ');
    std::vector<twt::Received> got = received(w);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_SYSCOMMAND));
    // The low four bits of a WM_SYSCOMMAND wParam are reserved for the system and must be masked
    // off before comparing.
    EXPECT_EQ(got[1].wparam & 0xFFF0, static_cast<WPARAM>(SC_KEYMENU));
    EXPECT_TRUE(IsWindow(w.hwnd())); // the test window ignores close requests
}

TEST_F(Input, CloseRequestBecomesSysCommandThenClose) {
    twt::WindowThread w;
    ASSERT_TRUE(twt::settle(w));
    recorder().clear();
    ASSERT_EQ(twtest_close(0), 1);
    std::vector<twt::Received> got = received(w);
    // Exactly two: the command first, and then the WM_CLOSE that follows from it.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, static_cast<UINT>(WM_SYSCOMMAND));
    EXPECT_EQ(got[0].wparam & 0xFFF0, static_cast<WPARAM>(SC_CLOSE));
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_CLOSE));
}

TEST_F(Input, DoubleClicksAreSynthesisedForClassesThatAskForThem) {
    const UINT D = WM_LBUTTONDOWN, U = WM_LBUTTONUP, DBL = WM_LBUTTONDBLCLK;
    const UINT RD = WM_RBUTTONDOWN, RU = WM_RBUTTONUP, RDBL = WM_RBUTTONDBLCLK;
    // 30 ms beyond the limit, so the second press cannot count as a double click.
    const DWORD slow = GetDoubleClickTime() + 30;
    // The first click is at x = 10, so second_x = 11 is one pixel off and still pairs, while 40 is
    // 30 pixels away and does not. Only the class differs between the first two rows.
    const struct {
        const char* cls;
        int second_x;
        int button;
        DWORD pause_ms;
        std::vector<UINT> expected;
    } cases[] = {
        {"TwRecord", 11, TWTEST_LEFT, 0, {D, U, DBL, U}},
        {"TwRecordPlain", 11, TWTEST_LEFT, 0, {D, U, D, U}},
        {"TwRecord", 40, TWTEST_LEFT, 0, {D, U, D, U}},    // too far apart
        {"TwRecord", 10, TWTEST_LEFT, slow, {D, U, D, U}}, // too slow
        {"TwRecord", 10, TWTEST_RIGHT, 0, {RD, RU, RDBL, RU}},
    };
    for (const auto& c : cases) {
        // A new window for each case keeps the previous case's last click from pairing with this
        // one's first.
        twt::WindowParams params;
        params.cls = c.cls;
        twt::WindowThread w(params);
        ASSERT_TRUE(twt::settle(w));
        recorder().clear();
        twtest_click(0, c.button, 10, 10);
        if (c.pause_ms) Sleep(c.pause_ms);
        twtest_click(0, c.button, c.second_x, 10);
        EXPECT_EQ(messages(w), c.expected) << c.cls << " " << c.second_x;
    }
    // A third press after a double click starts over.
    twt::WindowThread w;
    ASSERT_TRUE(twt::settle(w));
    recorder().clear();
    for (int i = 0; i < 3; ++i)
        twtest_click(0, TWTEST_LEFT, 10, 10);
    // The third press is close enough in time and place to the second, yet it must arrive as a
    // plain press: a double click uses up the press before it.
    EXPECT_EQ(messages(w), (std::vector<UINT>{D, U, DBL, U, D, U}));
}

TEST_F(Input, MousePositionsAndWheel) {
    twt::WindowThread w;
    ASSERT_TRUE(twt::settle(w));
    recorder().clear();
    twtest_mouse_move(0, 12, 34);
    twtest_mouse_button(0, TWTEST_MIDDLE, 1, 5, 6);
    twtest_mouse_wheel(0, -WHEEL_DELTA, 7, 8);
    twtest_mouse_button(0, TWTEST_MIDDLE, 0, 5, 6);
    ASSERT_TRUE(twt::settle(w));
    // Taken straight from the recorder, because received() would filter out the WM_MOUSEMOVE
    // checked here.
    std::vector<twt::Received> got = recorder().take();
    std::vector<twt::Received> mouse;
    for (const auto& r : got)
        if (r.message >= WM_MOUSEFIRST && r.message <= WM_MOUSELAST) mouse.push_back(r);
    ASSERT_EQ(mouse.size(), 4u);
    EXPECT_EQ(mouse[0].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(GET_X_LPARAM(mouse[0].lparam), 12);
    EXPECT_EQ(GET_Y_LPARAM(mouse[0].lparam), 34);
    EXPECT_EQ(mouse[1].message, static_cast<UINT>(WM_MBUTTONDOWN));
    // The button flags describe the state after the event: set on the press, clear on the release.
    EXPECT_EQ(mouse[1].wparam & MK_MBUTTON, static_cast<WPARAM>(MK_MBUTTON));
    EXPECT_EQ(mouse[2].message, static_cast<UINT>(WM_MOUSEWHEEL));
    // The delta is the signed high word of wParam; read as unsigned, -120 would come out as 65416.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(mouse[2].wparam), -WHEEL_DELTA);
    POINT screen{7, 8};
    ClientToScreen(w.hwnd(), &screen); // the wheel carries screen coordinates
    EXPECT_EQ(GET_X_LPARAM(mouse[2].lparam), screen.x);
    EXPECT_EQ(GET_Y_LPARAM(mouse[2].lparam), screen.y);
    EXPECT_EQ(mouse[3].message, static_cast<UINT>(WM_MBUTTONUP));
    EXPECT_EQ(mouse[3].wparam & MK_MBUTTON, 0u);
}

// This test creates no window, so each number is unknown and every control has to report 0 rather
// than act.
TEST_F(Input, UnknownWindowNumbersAreRefused) {
    EXPECT_EQ(twtest_key_press(12, 'A', 'a'), 0);
    EXPECT_EQ(twtest_click(-1, TWTEST_LEFT, 0, 0), 0);
    EXPECT_EQ(twtest_close(99), 0);
    EXPECT_EQ(twtest_wait_idle(12, 10), 0);
    EXPECT_EQ(twtest_screenshot(12, nullptr, 0, nullptr, nullptr), 0);
}

} // namespace
