// Keys typed into a window: special keys, characters, kbhit and getch.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "window/dos_display.h"
#include "window_test_support.h"

namespace {

// Types keys into a window through the test helpers and checks the values kbhit and getch hand
// out. A key passes from the helper to the window thread, which appends to that window's queue
// nothing, one character, or 0 followed by a code; getch takes the values in order from the
// current window's queue. As the window thread runs on its own, a test waits until it is idle
// before asking kbhit, or lets getch block until a key arrives.
class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override { window = open_window(40, 30); }
    void TearDown() override { closegraph(ALL_WINDOWS); }
    // Presses a key (with the character it produces, or -1) and lets the
    // window thread handle it.
    void press(int vk, int ch, int repeat = 0) {
        ASSERT_TRUE(twtest_key_down(window, vk, ch, repeat));
        twtest_key_up(window, vk);
        // Without this wait a check that nothing was queued could pass merely because the key was
        // not handled yet. A failed ASSERT here leaves press only; the calling test goes on.
        ASSERT_TRUE(twtest_wait_idle(window, 5000));
    }
    // Asks kbhit before each getch, since getch on an empty queue would block.
    std::vector<int> drain() {
        std::vector<int> keys;
        while (kbhit())
            keys.push_back(getch());
        return keys;
    }
    int window = -1;
};

TEST_F(Keyboard, SpecialKeysQueueZeroAndTheirScanCode) {
    struct Case {
        int vk, code;
    } cases[] = {{VK_CLEAR, 76},  {VK_PRIOR, 73}, {VK_NEXT, 81},  {VK_END, 79},  {VK_HOME, 71},
                 {VK_LEFT, 75},   {VK_UP, 72},    {VK_RIGHT, 77}, {VK_DOWN, 80}, {VK_INSERT, 82},
                 {VK_DELETE, 83}, {VK_F1, 59},    {VK_F2, 60},    {VK_F3, 61},   {VK_F4, 62},
                 {VK_F5, 63},     {VK_F6, 64},    {VK_F7, 65},    {VK_F8, 66},   {VK_F9, 67}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        press(c.vk, -1);
        EXPECT_EQ(kbhit(), 1);
        // The 0 announces a special key and is taken by its own getch: F1 gives 0 now and 59 on
        // the second call.
        EXPECT_EQ(getch(), 0);
        EXPECT_EQ(kbhit(), 1); // the code is still waiting
        EXPECT_EQ(getch(), c.code);
        EXPECT_EQ(kbhit(), 0);
    }
}

TEST_F(Keyboard, OtherKeysWithoutCharacterQueueNothing) {
    for (int vk : {VK_F10, VK_F11, VK_F12, VK_SNAPSHOT, VK_PAUSE, VK_SHIFT, VK_CONTROL, VK_MENU,
                   VK_CAPITAL, VK_LWIN}) {
        SCOPED_TRACE(vk);
        press(vk, -1);
        EXPECT_EQ(kbhit(), 0);
    }
}

TEST_F(Keyboard, KeysWithAltQueueNothing) {
    for (int vk : {int{'X'}, int{'1'}, VK_F10}) {
        SCOPED_TRACE(vk);
        ASSERT_TRUE(twtest_syskey_down(window, vk, -1));
        twtest_key_up(window, vk);
        ASSERT_TRUE(twtest_wait_idle(window, 5000));
        EXPECT_EQ(kbhit(), 0);
    }
}

// Turbo C's getch gave F10 and keys with Alt as 0 and a code of their own.
TEST(DosKeyboard, F10AndAltKeysQueueTurboCsCodes) {
    // The setting takes no window, so it outlasts the one opened here and is switched back at the
    // end for the tests that follow.
    set_dos_display(true);
    const int window = open_window(40, 30);
    struct Case {
        bool alt;
        int vk, code;
    } cases[] = {{false, VK_F10, 68}, {true, 'X', 45},  {true, 'A', 30},  {true, 'Z', 44},
                 {true, '1', 120},    {true, '9', 128}, {true, '0', 129}, {true, VK_F9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        ASSERT_TRUE(c.alt ? twtest_syskey_down(window, c.vk, -1)
                          : twtest_key_down(window, c.vk, -1, 0));
        twtest_key_up(window, c.vk);
        ASSERT_TRUE(twtest_wait_idle(window, 5000));
        std::vector<int> keys;
        while (kbhit())
            keys.push_back(getch());
        // A code of 0 in the table stands for an empty queue: Alt+X expects 0 and 45, but Alt+F9
        // expects nothing.
        const std::vector<int> expected = c.code ? std::vector<int>{0, c.code} : std::vector<int>{};
        EXPECT_EQ(keys, expected);
    }
    // Shift+Tab types no character: 0 and Tab's scan code.
    ASSERT_TRUE(twtest_key_down(window, VK_SHIFT, -1, 0));
    ASSERT_TRUE(twtest_key_down(window, VK_TAB, -1, 0));
    ASSERT_TRUE(twtest_wait_idle(window, 5000)); // Shift still down meanwhile
    twtest_key_up(window, VK_TAB);
    twtest_key_up(window, VK_SHIFT);
    std::vector<int> keys;
    while (kbhit())
        keys.push_back(getch());
    EXPECT_EQ(keys, (std::vector<int>{0, 15}));
    closegraph(ALL_WINDOWS);
    set_dos_display(false);
}

TEST_F(Keyboard, CharactersArriveAsSignedBytes) {
    // Bytes from 0x80 up come out negative: 0xE9 is 233, and 233 - 256 = -23. So 0xFF reads as -1,
    // an ordinary character here and no sign of failure.
    struct Case {
        int vk, ch, expected;
    } cases[] = {{'A', 'A', 65},         {VK_RETURN, 13, 13},   {VK_ESCAPE, 27, 27},
                 {VK_BACK, 8, 8},        {VK_TAB, 9, 9},        {VK_OEM_7, 0xE9, -23},
                 {VK_OEM_102, 0xFF, -1}, {VK_OEM_3, 0x80, -128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        press(c.vk, c.ch);
        EXPECT_EQ(drain(), std::vector<int>{c.expected});
    }
}

TEST_F(Keyboard, EveryAutoRepeatCountsOnce) {
    ASSERT_TRUE(twtest_key_down(window, VK_RIGHT, -1, 0));
    ASSERT_TRUE(twtest_key_down(window, VK_RIGHT, -1, 1));
    ASSERT_TRUE(twtest_key_down(window, VK_RIGHT, -1, 1));
    twtest_key_up(window, VK_RIGHT);
    ASSERT_TRUE(twtest_key_down(window, 'X', 'x', 0));
    ASSERT_TRUE(twtest_key_down(window, 'X', 'x', 1));
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    // Three presses of Right give three pairs of 0 and 77, and the two of X one character each,
    // eight values in all.
    EXPECT_EQ(drain(), (std::vector<int>{0, 77, 0, 77, 0, 77, 'x', 'x'}));
}

TEST_F(Keyboard, GetchWaitsForAKeyAndThenFindsTheCodeAtOnce) {
    // getch blocks, so it runs on a second thread; that thread chose no window and reads from the
    // process-wide current one.
    auto first = std::async(std::launch::async, [] { return getch(); });
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    ASSERT_TRUE(twtest_key_down(window, VK_F1, -1, 0));
    ASSERT_EQ(first.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(first.get(), 0);
    // The queue belongs to the window and not to a thread, so the code left by the other thread's
    // getch is found here.
    EXPECT_EQ(getch(), 59);
}

TEST_F(Keyboard, KeysOfAnotherWindowStayInItsQueue) {
    const int other = open_window(40, 30);
    ASSERT_TRUE(twtest_key_down(window, 'Q', 'q', 0));
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(kbhit(), 0); // current window is `other`
    setcurrentwindow(window);
    EXPECT_EQ(getch(), 'q');
    closegraph(other);
}

TEST_F(Keyboard, ProducerAndConsumerRunTogether) {
    const int keys = 2000;
    std::thread typist([&] {
        for (int i = 0; i < keys; ++i)
            twtest_key_down(window, 'A' + i % 26, 'a' + i % 26, 0);
    });
    bool in_order = true;
    // After the first mismatch the && skips getch, so the loop ends without waiting for more keys.
    // The letters start over after 26 keys: i = 27 expects 'b' again.
    for (int i = 0; i < keys; ++i)
        in_order = in_order && getch() == 'a' + i % 26;
    typist.join();
    EXPECT_TRUE(in_order);
    EXPECT_EQ(kbhit(), 0);
}

} // namespace
