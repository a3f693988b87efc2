// Real key events (xdotool through the X server) into a graphics.h program:
// what getch and kbhit report.
#include "session.h"

#include <chrono>
#include <thread>

using namespace e2e;

namespace {

struct KeysTest : ::testing::Test {
    void SetUp() override {
        E2E_REQUIRE_DISPLAY();
        ASSERT_TRUE(s.start_probe(200, 150, "keys"));
    }
    // Asks for one key while `keys` are typed; "key <value> <kbhit>".
    std::string read_after(const std::string& keys) {
        if (s.ask("getch", "waiting").empty()) return "no answer";
        // getch is waiting when the key arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!xdotool("key " + keys)) return "xdotool failed";
        auto line = s.child->expect("key ", 3000);
        return line ? *line : "no key";
    }
    std::string next_key() { return s.ask("getch", "key "); }
    Session s;
};

TEST_F(KeysTest, FunctionKeyGivesZeroThenItsCode) {
    EXPECT_EQ(read_after("F1"), "key 0 1");
    EXPECT_EQ(next_key(), "key 59 0");
}

TEST_F(KeysTest, ArrowKeepsKbhitUntilBothBytesAreRead) {
    EXPECT_EQ(read_after("Up"), "key 0 1");
    EXPECT_EQ(s.ask("kbhit", "kbhit"), "kbhit 1");
    EXPECT_EQ(next_key(), "key 72 0");
    EXPECT_EQ(s.ask("kbhit", "kbhit"), "kbhit 0");
}

TEST_F(KeysTest, SpecialKeysOfTheTable) {
    struct Case {
        const char* key;
        int code;
    };
    const Case cases[] = {{"Home", 71},   {"End", 79},   {"Prior", 73},   {"Next", 81},
                          {"Left", 75},   {"Right", 77}, {"Down", 80},    {"Insert", 82},
                          {"Delete", 83}, {"F9", 67},    {"KP_Begin", 76}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(read_after(c.key), "key 0 1");
        EXPECT_EQ(next_key(), "key " + std::to_string(c.code) + " 0");
    }
}

TEST_F(KeysTest, CharactersArriveAsTheirCodes) {
    struct Case {
        const char* key;
        int code;
    };
    const Case cases[] = {{"shift+a", 65},  {"a", 97},    {"Return", 13}, {"Escape", 27},
                          {"BackSpace", 8}, {"Tab", 9},   {"space", 32},  {"shift+1", 33},
                          {"7", 55},        {"ctrl+c", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(read_after(c.key), "key " + std::to_string(c.code) + " 0");
    }
}

TEST_F(KeysTest, KeysWithoutCodeQueueNothing) {
    // None of these may reach the queue: the next byte is the 'x' after them.
    EXPECT_EQ(read_after("F10 F11 F12 shift ctrl alt Print Pause Caps_Lock Caps_Lock x"),
              "key 120 0");
}

TEST_F(KeysTest, HeldKeyQueuesOnePairPerRepeat) {
    // A key held long enough for the server's auto-repeat (660 ms delay,
    // 25 per second on Xvfb).
    ASSERT_TRUE(xdotool("keydown Right"));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(xdotool("keyup Right"));
    int pairs = 0;
    for (int i = 0; i < 200; i++) {
        if (s.ask("kbhit", "kbhit") == "kbhit 0") break;
        EXPECT_EQ(next_key(), "key 0 1");
        ASSERT_EQ(next_key().substr(0, 7), "key 77 ");
        pairs++;
    }
    EXPECT_GT(pairs, 1) << "auto-repeat gave no further presses";
}

// The keymap changes while the window reads keys.
struct KeymapChangeTest : KeysTest {
    void TearDown() override { (void)std::system("setxkbmap -layout us"); }
};

TEST_F(KeymapChangeTest, LayoutSwitchIsFollowed) {
    EXPECT_EQ(read_after("q"), "key 113 0");
    ASSERT_EQ(std::system("setxkbmap -layout fr"), 0);
    // On the French layout q and é sit on the keys of a and 2.
    EXPECT_EQ(read_after("q"), "key 113 0");
    EXPECT_EQ(read_after("eacute"), "key -23 0");
    ASSERT_EQ(std::system("setxkbmap -layout us"), 0);
    EXPECT_EQ(read_after("q"), "key 113 0");
}

TEST_F(KeymapChangeTest, CharacterOnARemappedSpareKeyCode) {
    // The US layout has no é: xdotool maps it onto a spare key code for the
    // length of the key press.
    EXPECT_EQ(read_after("eacute"), "key -23 0");
    EXPECT_EQ(read_after("a"), "key 97 0");
}

// A layout with é on a key of its own (French: the key of 2).
struct AccentTest : KeysTest {
    void SetUp() override {
        E2E_REQUIRE_DISPLAY();
        ASSERT_EQ(std::system("setxkbmap -layout fr"), 0);
        KeysTest::SetUp();
    }
    void TearDown() override { (void)std::system("setxkbmap -layout us"); }
};

TEST_F(AccentTest, CharacterE9IsReturnedNegative) {
    EXPECT_EQ(read_after("eacute"), "key -23 0");
}

} // namespace
