// The animation demo on a real display: its window, its frames, and the two
// ways it ends.
#include "session.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <thread>

using namespace e2e;

namespace {

constexpr uint32_t light_blue = 0x8080FF;
constexpr uint32_t yellow = 0xFFFF00;
constexpr uint32_t light_green = 0x80FF80;

void save_for_inspection(const Picture& p, const char* name) {
    if (const char* dir = std::getenv("TW_E2E_OUT")) p.save_png(std::string(dir) + "/" + name);
}

// Green pixels that lie on neither outline of the centred double square:
// the square's pixels all share one of two distances from the centre
// (Chebyshev), the caption's do not.
long caption_pixels(const Picture& p) {
    const int cx = 249, cy = 249;
    std::map<int, long> by_distance;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            if (p.at(x, y) == light_green)
                by_distance[std::max(std::abs(x - cx), std::abs(y - cy))]++;
    // The two largest groups are the outlines.
    long first = 0, second = 0, total = 0;
    for (auto [d, n] : by_distance) {
        total += n;
        if (n > first) {
            second = first;
            first = n;
        } else if (n > second) {
            second = n;
        }
    }
    return total - first - second;
}

struct DemoTest : ::testing::Test {
    void SetUp() override {
        E2E_REQUIRE_DISPLAY();
        ASSERT_TRUE(s.start({demo_path()}, "Tarnwick", false));
    }
    Session s;
};

TEST_F(DemoTest, WindowHasTheClientSizeAsked) {
    Geometry g = s.display->geometry(s.window);
    EXPECT_EQ(g.width, 500);
    EXPECT_EQ(g.height, 500);
    EXPECT_EQ(g.x, 0);
    EXPECT_EQ(g.y, 0);
}

TEST_F(DemoTest, FramesMoveAndShowEveryFigure) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Picture first = s.display->picture(s.window);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Picture second = s.display->picture(s.window);
    save_for_inspection(first, "demo-frame-1.png");
    save_for_inspection(second, "demo-frame-2.png");
    ASSERT_EQ(first.pixels.size(), 500u * 500u);
    ASSERT_EQ(second.pixels.size(), 500u * 500u);
    EXPECT_NE(first.pixels, second.pixels) << "the animation stands still";

    for (const Picture* p : {&first, &second}) {
        // Forty circles of radius 50 leave thousands of ring pixels.
        EXPECT_GT(p->count(light_blue), 2000);
        EXPECT_GT(p->count(yellow), 10);
        EXPECT_GT(p->count(light_green), 10);
        // Only the background, the figures and nothing else.
        long known = p->count(0) + p->count(light_blue) + p->count(yellow) + p->count(light_green);
        EXPECT_EQ(known, static_cast<long>(p->pixels.size()));
    }
    // The caption shows in at least one of the pictures (it cannot hide
    // under the square in both).
    EXPECT_GT(std::max(caption_pixels(first), caption_pixels(second)), 30);
}

TEST_F(DemoTest, KeyPressEndsItWithStatusZero) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(xdotool("key space"));
    auto status = s.child->wait(1000);
    ASSERT_TRUE(status.has_value()) << "the demo still runs a second after the key";
    EXPECT_EQ(*status, 0);
}

TEST_F(DemoTest, CloseBoxEndsItWithStatusZero) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    s.display->send_delete_window(s.window);
    auto status = s.child->wait(2000);
    ASSERT_TRUE(status.has_value()) << "the demo ignored the close box";
    EXPECT_EQ(*status, 0);
}

// A display of its own, which the test then takes away under the demo.
TEST(DemoDisplayTest, DemoEndsWithStatusZeroWhenTheDisplayGoesAway) {
    E2E_REQUIRE_DISPLAY();
    auto server =
        Child::spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server);
    auto number = server->read_line(10000);
    ASSERT_TRUE(number.has_value()) << "Xvfb did not start";
    std::string saved = std::getenv("DISPLAY");
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    auto demo = Child::spawn({demo_path()});
    auto display = XDisplay::open();
    setenv("DISPLAY", saved.c_str(), 1);
    ASSERT_TRUE(demo);
    ASSERT_TRUE(display);
    ASSERT_NE(display->wait_for_window("Tarnwick", 10000), 0u);
    display.reset();

    server->signal(SIGTERM);
    ASSERT_TRUE(server->wait(5000).has_value());
    auto status = demo->wait(5000);
    ASSERT_TRUE(status.has_value()) << "the demo hangs without its display";
    EXPECT_EQ(*status, 0);
}

} // namespace
