// Real pointer events into a graphics.h program: click queues, double
// clicks and handlers.
#include "session.h"

#include <chrono>
#include <sstream>
#include <thread>

using namespace e2e;

namespace {

// The probe reads and prints kinds in decimal, so these four show up as 512 to 515 in the commands
// and expected answers below.
constexpr int kMove = 0x200, kDown = 0x201, kUp = 0x202, kDouble = 0x203;

struct MouseTest : ::testing::Test {
    void SetUp() override {
        E2E_REQUIRE_DISPLAY();
        // Placed at (40, 30), not at the origin, where client and screen coordinates would
        // coincide and the wheel test could not tell them apart.
        ASSERT_TRUE(s.start_probe(300, 200, "mouse", 40, 30));
        win = std::to_string(s.window);
    }
    // Clicks the left button at client point (x, y).
    void click_at(int x, int y) {
        ASSERT_TRUE(xdotool("mousemove --window " + win + " " + std::to_string(x) + " " +
                            std::to_string(y) + " click 1"));
        // Far apart in time, so no two clicks make a double click.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    Session s;
    std::string win;
};

TEST_F(MouseTest, QueueKeepsOnlyTheLatestByDefault) {
    click_at(10, 20);
    click_at(50, 60);
    EXPECT_EQ(s.ask("clicks " + std::to_string(kDown), "clicks"), "clicks 513 50 60");
    // The first command drained the queue, since the probe takes clicks until ismouseclick reports
    // none, so now the kind comes back alone.
    EXPECT_EQ(s.ask("clicks " + std::to_string(kDown), "clicks"), "clicks 513");
}

TEST_F(MouseTest, QueueAllKeepsEveryPressOldestFirst) {
    // Must come before the clicks: in the default mode each press replaces the one before, and
    // only "90 100" would be left.
    ASSERT_EQ(s.ask("queue 513 1", "ok"), "ok");
    click_at(10, 20);
    click_at(50, 60);
    click_at(90, 100);
    EXPECT_EQ(s.ask("clicks 513", "clicks"), "clicks 513 10 20 50 60 90 100");
}

TEST_F(MouseTest, DoubleClickRecordsPressReleaseDoubleRelease) {
    for (int kind : {kDown, kUp, kDouble})
        ASSERT_EQ(s.ask("handler " + std::to_string(kind), "ok"), "ok");
    // With 80 ms between them the two clicks count as a double click, so the second press arrives
    // as 515 instead of another 513.
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 70 80 click --repeat 2 --delay 80 1"));
    std::vector<std::string> calls = s.collect("handler", 4);
    // Stops here when a call is missing, because the loop below indexes four entries.
    ASSERT_EQ(calls.size(), 4u);
    const int expected[] = {kDown, kUp, kDouble, kUp};
    for (int i = 0; i < 4; i++) {
        std::istringstream in(calls[i]);
        std::string word;
        int kind = 0, x = 0, y = 0, mx = 0, my = 0;
        in >> word >> kind >> x >> y >> mx >> my;
        EXPECT_EQ(kind, expected[i]) << calls[i];
        EXPECT_EQ(x, 70);
        EXPECT_EQ(y, 80);
        // The last position already holds the event when its handler runs.
        EXPECT_EQ(mx, 70);
        EXPECT_EQ(my, 80);
    }
}

TEST_F(MouseTest, MovesReplaceTheSingleMoveEntry) {
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 20 20"));
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 120 90"));
    // The moves travel through the X server and the question through a pipe, so nothing orders
    // them; the pause lets the moves arrive first.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(s.ask("clicks " + std::to_string(kMove), "clicks"), "clicks 512 120 90");
}

TEST_F(MouseTest, WheelCarriesScreenCoordinates) {
    ASSERT_EQ(s.ask("handler 522", "ok"), "ok");
    // Button 4 is the wheel turned away from the user.
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 15 25 click 4"));
    auto line = s.child->expect("handler 522", 3000);
    ASSERT_TRUE(line.has_value());
    Geometry g = s.display->geometry(s.window);
    std::ostringstream want;
    // With the window's client area at (40, 30) this gives "handler 522 55 55". The line goes on
    // with mousex and mousey, hence the comparison of its beginning only.
    want << "handler 522 " << g.x + 15 << " " << g.y + 25;
    EXPECT_EQ(line->substr(0, want.str().size()), want.str());
}

} // namespace
