// The Windows build under wine, on the same display: the demo's window,
// frames and end, the system's mouse and keys into getmouseclick and getch,
// its message box and menu, the close box, and a picture with the pixels
// the Linux build draws. TW_E2E_WINE names
// the MinGW build folder (scripts/test.sh sets it); without it the tests
// are skipped.
#include "session.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace e2e;

namespace {

constexpr uint32_t light_blue = 0x8080FF;
constexpr uint32_t yellow = 0xFFFF00;
constexpr uint32_t light_green = 0x80FF80;

std::string wine_build() {
    const char* dir = std::getenv("TW_E2E_WINE");
    return dir ? dir : "";
}

// The program under wine64, in the MinGW build's own prefix, on this
// display.
std::vector<std::string> under_wine(const std::string& exe, std::vector<std::string> args) {
    const std::string build = wine_build();
    std::vector<std::string> argv = {std::string(TW_E2E_SOURCE_DIR) + "/scripts/wine-run.sh",
                                     build + "/wine", build + "/" + exe};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

void save_for_inspection(const Picture& p, const std::string& name) {
    if (const char* dir = std::getenv("TW_E2E_OUT")) p.save_png(std::string(dir) + "/" + name);
}

struct WineTest : ::testing::Test {
    void SetUp() override {
        E2E_REQUIRE_DISPLAY();
        if (wine_build().empty()) GTEST_SKIP() << "TW_E2E_WINE names no MinGW build";
        setenv("TW_WINE_DISPLAY", std::getenv("DISPLAY"), 1);
    }
};

TEST_F(WineTest, DemoAnimatesAndEndsOnAKeyWithStatusZero) {
    Session s;
    ASSERT_TRUE(s.start(under_wine("demo/tarnwick-demo.exe", {}), "Tarnwick", false));
    Geometry g = s.display->geometry(s.window);
    EXPECT_EQ(g.width, 500);
    EXPECT_EQ(g.height, 500);

    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Picture first = s.display->picture(s.window);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Picture second = s.display->picture(s.window);
    save_for_inspection(first, "wine-demo-frame-1.png");
    save_for_inspection(second, "wine-demo-frame-2.png");
    ASSERT_EQ(first.pixels.size(), 500u * 500u);
    EXPECT_NE(first.pixels, second.pixels) << "the animation stands still";
    for (const Picture* p : {&first, &second}) {
        EXPECT_GT(p->count(light_blue), 2000);
        EXPECT_GT(p->count(yellow), 10);
        EXPECT_GT(p->count(light_green), 10);
        long known = p->count(0) + p->count(light_blue) + p->count(yellow) + p->count(light_green);
        EXPECT_EQ(known, static_cast<long>(p->pixels.size()));
    }

    ASSERT_TRUE(xdotool("key space"));
    auto status = s.child->wait(10000);
    ASSERT_TRUE(status.has_value()) << "the demo still runs after the key";
    EXPECT_EQ(*status, 0);
}

TEST_F(WineTest, ClicksWheelAndKeysReachTheProgramAndTheSystemsBoxesAndMenusServeIt) {
    Session s;
    ASSERT_TRUE(s.start(
        under_wine("tests/e2e/tarnwick-e2e-probe.exe", {"300", "200", "wine-mouse", "40", "30"}),
        "wine-mouse", true));
    const std::string win = std::to_string(s.window);
    ASSERT_EQ(s.ask("queue 513 1", "ok"), "ok");
    for (const char* at : {"10 20", "150 90"}) {
        ASSERT_TRUE(xdotool("mousemove --window " + win + " " + at + " click 1"));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    EXPECT_EQ(s.ask("clicks 513", "clicks"), "clicks 513 10 20 150 90");
    // Double clicks are the window service's; the wheel comes as a message.
    for (const char* kind : {"515", "522"})
        ASSERT_EQ(s.ask(std::string("handler ") + kind, "ok"), "ok");
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 70 80 click --repeat 2 --delay 80 1"));
    EXPECT_EQ(s.child->expect("handler 515", 5000).value_or("").substr(0, 18),
              "handler 515 70 80 ");
    ASSERT_TRUE(xdotool("click 4"));
    const Geometry g = s.display->geometry(s.window);
    const std::string wheel =
        "handler 522 " + std::to_string(g.x + 70) + " " + std::to_string(g.y + 80) + " ";
    EXPECT_EQ(s.child->expect("handler 522", 5000).value_or("").substr(0, wheel.size()), wheel)
        << "the wheel's message carries screen coordinates";
    // Moved by another client: the window service follows.
    ASSERT_TRUE(xdotool("windowmove " + win + " 200 150"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 10 10 click 4"));
    EXPECT_EQ(s.child->expect("handler 522", 5000).value_or("").substr(0, 20),
              "handler 522 210 160 ");

    // A letter, then a key without a character: 0 and the BGI code.
    ASSERT_EQ(s.ask("getch", "waiting"), "waiting");
    ASSERT_TRUE(xdotool("key shift+a"));
    EXPECT_EQ(s.child->expect("key", 5000).value_or(""), "key 65 0");
    ASSERT_EQ(s.ask("getch", "waiting"), "waiting");
    ASSERT_TRUE(xdotool("key Left"));
    EXPECT_EQ(s.child->expect("key", 5000).value_or(""), "key 0 1");
    EXPECT_EQ(s.ask("getch", "key", 5000), "key 75 0");

    // An error box is the system's, modal until a key dismisses it.
    s.child->send("errorbox Something went wrong");
    const xcb_window_t box = s.display->wait_for_window("Error", 10000);
    ASSERT_NE(box, 0u) << "no message box appeared";
    EXPECT_FALSE(s.child->expect("closed", 300).has_value());
    ASSERT_TRUE(xdotool("windowfocus --sync " + std::to_string(box) + " key Return"));
    EXPECT_TRUE(s.child->expect("closed", 5000).has_value());

    // Alt+Space opens the system menu as a menu of the system; its fourth
    // item, Close, ends a program whose window has the close flag.
    ASSERT_TRUE(xdotool("windowfocus --sync " + win + " key alt+space"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(xdotool("key Down Down Down Down Return"));
    auto status = s.child->wait(10000);
    ASSERT_TRUE(status.has_value()) << "the system menu's Close was not taken";
    EXPECT_EQ(*status, 0);
}

TEST_F(WineTest, TwoWindowsEachShowAndTakeTheirOwnClicks) {
    Session s;
    ASSERT_TRUE(s.start(
        under_wine("tests/e2e/tarnwick-e2e-probe.exe", {"200", "150", "wine-first", "0", "0"}),
        "wine-first", true));
    const std::string reply = s.ask("window 160 120 wine-second", "window");
    ASSERT_EQ(reply.rfind("window ", 0), 0u);
    const std::string second_id = reply.substr(7);
    const xcb_window_t second = s.display->wait_for_window("wine-second", 10000);
    ASSERT_NE(second, 0u);
    // Each window shows its own outline.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (xcb_window_t w : {s.window, second}) {
        Picture p = s.display->picture(w);
        ASSERT_GT(p.width, 0);
        EXPECT_EQ(p.at(0, p.height / 2), 0xFFFFFFu);
        EXPECT_EQ(p.at(p.width - 1, p.height / 2), 0xFFFFFFu);
        EXPECT_EQ(p.at(p.width / 2, p.height / 2), 0u);
    }
    ASSERT_EQ(s.ask("queue 513 1", "ok"), "ok");
    ASSERT_TRUE(xdotool("mousemove --window " + std::to_string(second) + " 30 40 click 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_TRUE(xdotool("mousemove --window " + std::to_string(s.window) + " 50 60 click 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The current window is the second: its click only.
    EXPECT_EQ(s.ask("clicks 513", "clicks"), "clicks 513 30 40");
    ASSERT_EQ(s.ask("current 0", "ok"), "ok");
    EXPECT_EQ(s.ask("clicks 513", "clicks").substr(0, 16), "clicks 513 50 60");
    s.child->send("quit");
    auto status = s.child->wait(10000);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
}

TEST_F(WineTest, AWindowLargerThanTheScreenKeepsItsClientSize) {
    Session s;
    // The test display is 1280 x 1024.
    ASSERT_TRUE(s.start(
        under_wine("tests/e2e/tarnwick-e2e-probe.exe", {"1700", "1300", "wine-large", "0", "0"}),
        "wine-large", true));
    Geometry g = s.display->geometry(s.window);
    EXPECT_EQ(g.width, 1700);
    EXPECT_EQ(g.height, 1300);
    s.child->send("quit");
    ASSERT_TRUE(s.child->wait(10000).has_value());
}

TEST_F(WineTest, PixelsAreTheLinuxBuildsAndTheCloseBoxEndsTheProgram) {
    Picture pictures[2];
    const std::vector<std::string> args = {"260", "260", "scene", "0", "0"};
    const std::vector<std::vector<std::string>> programs = {
        under_wine("tests/e2e/tarnwick-e2e-probe.exe", args), [&] {
            std::vector<std::string> argv = {probe_path()};
            argv.insert(argv.end(), args.begin(), args.end());
            return argv;
        }()};
    for (int i = 0; i < 2; i++) {
        Session s;
        ASSERT_TRUE(s.start(programs[i], "scene", true));
        ASSERT_EQ(s.ask("scene", "ok"), "ok");
        // Shown once the window's thread has presented it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pictures[i] = s.display->picture(s.window);
        // The close box ends a program whose window has the close flag.
        s.display->send_delete_window(s.window);
        auto status = s.child->wait(10000);
        ASSERT_TRUE(status.has_value()) << "the close box was ignored";
        EXPECT_EQ(*status, 0);
    }
    save_for_inspection(pictures[0], "wine-scene.png");
    save_for_inspection(pictures[1], "linux-scene.png");
    ASSERT_EQ(pictures[0].pixels.size(), 260u * 260u);
    // Not a blank window: every kind of figure left its colour.
    EXPECT_GT(pictures[1].count(yellow), 100);
    long differ = 0;
    for (size_t i = 0; i < pictures[0].pixels.size() && i < pictures[1].pixels.size(); i++)
        differ += pictures[0].pixels[i] != pictures[1].pixels[i];
    EXPECT_EQ(differ, 0) << "pixels that differ from the Linux build's";
}

} // namespace
