// The Windows build under wine, on the same display: the demo's window,
// frames and end; the system's mouse and keys into getmouseclick and getch;
// its message box, its menu (Alt+Space, the caption's icon), moves by the
// caption, by the frame of a window without one and by another client; the
// close box; two windows; and a picture with the pixels the Linux build
// draws. TW_E2E_WINE names the MinGW build folder (scripts/test.sh sets
// it); without it the tests are skipped. The display has no window manager,
// so wine draws the windows' frames and captions itself (its X11 driver's
// Managed=N, set in the build's prefix), as Windows does.
#include "session.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

std::string wine_run() {
    return std::string(TW_E2E_SOURCE_DIR) + "/scripts/wine-run.sh";
}

// The program under wine64, in the MinGW build's own prefix, on this
// display.
std::vector<std::string> under_wine(const std::string& exe, std::vector<std::string> args) {
    const std::string build = wine_build();
    std::vector<std::string> argv = {wine_run(), build + "/wine", build + "/" + exe};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

bool unmanaged_prefix() {
    const std::string prefix = wine_build() + "/wine";
    std::ifstream in(prefix + "/user.reg");
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("\"Managed\"=\"N\"") != std::string::npos) return true;
    const std::string cmd = "'" + wine_run() + "' '" + prefix +
                            "' reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /d N /f "
                            ">/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

void save_for_inspection(const Picture& p, const std::string& name) {
    if (const char* dir = std::getenv("TW_E2E_OUT")) p.save_png(std::string(dir) + "/" + name);
}

// Where a client area of the size given lies in its X window, which holds
// the frame and caption wine draws: as wide a frame on every side, the
// caption above.
struct Client {
    int x = 0, y = 0, width = 0, height = 0;
};

Client client_of(Session& s, xcb_window_t w, int width, int height) {
    const Geometry g = s.display->geometry(w);
    const int frame = (g.width - width) / 2;
    return {frame, g.height - height - frame, width, height};
}

Picture client_picture(Session& s, xcb_window_t w, const Client& c) {
    return s.display->picture(w, c.x, c.y, c.width, c.height);
}

// xdotool's "mousemove --window" to client point (x, y).
std::string move_to(xcb_window_t w, const Client& c, int x, int y) {
    return "mousemove --window " + std::to_string(w) + " " + std::to_string(c.x + x) + " " +
           std::to_string(c.y + y);
}

// The probe's report of the wheel at client point (x, y): screen coordinates.
std::string wheel_report(Session& s, const Client& c, int x, int y) {
    const Geometry g = s.display->geometry(s.window);
    return "handler 522 " + std::to_string(g.x + c.x + x) + " " + std::to_string(g.y + c.y + y) +
           " ";
}

struct WineTest : ::testing::Test {
    void SetUp() override {
        E2E_REQUIRE_DISPLAY();
        if (wine_build().empty()) GTEST_SKIP() << "TW_E2E_WINE names no MinGW build";
        setenv("TW_WINE_DISPLAY", std::getenv("DISPLAY"), 1);
        ASSERT_TRUE(unmanaged_prefix()) << "cannot set wine's Managed=N";
    }
    bool start_probe(int width, int height, const std::string& title) {
        if (!s.start(under_wine("tests/e2e/tarnwick-e2e-probe.exe",
                                {std::to_string(width), std::to_string(height), title, "40", "30"}),
                     title, true))
            return false;
        c = client_of(s, s.window, width, height);
        win = std::to_string(s.window);
        return true;
    }
    // The wheel at client point (x, y), as the probe's handler reports it.
    void expect_wheel_at(int x, int y) {
        const std::string want = wheel_report(s, c, x, y);
        ASSERT_TRUE(xdotool(move_to(s.window, c, x, y) + " click 4"));
        EXPECT_EQ(s.child->expect("handler 522", 5000).value_or("").substr(0, want.size()), want);
    }
    void expect_end_with_status_zero(const char* why) {
        auto status = s.child->wait(10000);
        ASSERT_TRUE(status.has_value()) << why;
        EXPECT_EQ(*status, 0);
    }
    Session s;
    Client c;
    std::string win;
};

TEST_F(WineTest, DemoAnimatesAndEndsOnAKeyWithStatusZero) {
    ASSERT_TRUE(s.start(under_wine("demo/tarnwick-demo.exe", {}), "Tarnwick", false));
    c = client_of(s, s.window, 500, 500);
    // A frame and a caption round the client area.
    EXPECT_GT(c.x, 0);
    EXPECT_GT(c.y, c.x);

    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Picture first = client_picture(s, s.window, c);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Picture second = client_picture(s, s.window, c);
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
    expect_end_with_status_zero("the demo still runs after the key");
}

TEST_F(WineTest, ClicksWheelAndKeysReachTheProgramAndTheSystemsBoxAndMenuServeIt) {
    ASSERT_TRUE(start_probe(300, 200, "wine-mouse"));
    ASSERT_EQ(s.ask("queue 513 1", "ok"), "ok");
    for (auto [x, y] : {std::pair{10, 20}, std::pair{150, 90}}) {
        ASSERT_TRUE(xdotool(move_to(s.window, c, x, y) + " click 1"));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    EXPECT_EQ(s.ask("clicks 513", "clicks"), "clicks 513 10 20 150 90");
    // Double clicks are the window service's; the wheel's message carries
    // screen coordinates.
    for (const char* kind : {"515", "522"})
        ASSERT_EQ(s.ask(std::string("handler ") + kind, "ok"), "ok");
    ASSERT_TRUE(xdotool(move_to(s.window, c, 70, 80) + " click --repeat 2 --delay 80 1"));
    EXPECT_EQ(s.child->expect("handler 515", 5000).value_or("").substr(0, 18),
              "handler 515 70 80 ");
    expect_wheel_at(70, 80);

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
    expect_end_with_status_zero("the system menu's Close was not taken");
}

TEST_F(WineTest, MovesByTheCaptionAndByOtherClientsAreFollowed) {
    ASSERT_TRUE(start_probe(300, 200, "wine-moves"));
    ASSERT_EQ(s.ask("handler 522", "ok"), "ok");
    const Geometry before = s.display->geometry(s.window);
    // A drag of the caption: the system's own move loop.
    ASSERT_TRUE(
        xdotool("mousemove --window " + win + " 150 " + std::to_string(c.y / 2) + " mousedown 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(xdotool("mousemove_relative -- 40 30"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(xdotool("mousemove_relative -- 20 10 mouseup 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Geometry after = s.display->geometry(s.window);
    EXPECT_EQ(after.x - before.x, 60);
    EXPECT_EQ(after.y - before.y, 40);
    expect_wheel_at(50, 60);
    // Moved by another client.
    ASSERT_TRUE(xdotool("windowmove " + win + " 200 150"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    expect_wheel_at(10, 10);
    s.child->send("quit");
    expect_end_with_status_zero("the probe did not end");
}

TEST_F(WineTest, TheCaptionsIconOpensTheSystemMenu) {
    ASSERT_TRUE(start_probe(300, 200, "wine-icon"));
    // The same menu as Alt+Space; its fourth item is Close.
    ASSERT_TRUE(xdotool("mousemove --window " + win + " " + std::to_string(c.y / 2) + " " +
                        std::to_string(c.y / 2) + " click 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(xdotool("key Down Down Down Down Return"));
    expect_end_with_status_zero("the icon's menu did not close the window");
}

TEST_F(WineTest, AWindowWithoutCaptionMovesByItsFrame) {
    ASSERT_TRUE(start_probe(200, 100, ""));
    const Geometry before = s.display->geometry(s.window);
    ASSERT_GT(c.x, 0) << "no frame";
    EXPECT_EQ(c.y, c.x) << "a caption";
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 1 1 mousedown 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(xdotool("mousemove_relative -- 40 30"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(xdotool("mousemove_relative -- 20 10 mouseup 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Geometry after = s.display->geometry(s.window);
    EXPECT_EQ(after.x - before.x, 60);
    EXPECT_EQ(after.y - before.y, 40);
    // A press inside the client area does not move it.
    ASSERT_TRUE(xdotool(move_to(s.window, c, 50, 50) + " mousedown 1"));
    ASSERT_TRUE(xdotool("mousemove_relative -- 30 30 mouseup 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Geometry still = s.display->geometry(s.window);
    EXPECT_EQ(still.x, after.x);
    EXPECT_EQ(still.y, after.y);
    s.child->send("quit");
    expect_end_with_status_zero("the probe did not end");
}

TEST_F(WineTest, TwoWindowsEachShowAndTakeTheirOwnClicks) {
    ASSERT_TRUE(start_probe(200, 150, "wine-first"));
    const std::string reply = s.ask("window 160 120 wine-second", "window");
    ASSERT_EQ(reply.rfind("window ", 0), 0u);
    const xcb_window_t second = s.display->wait_for_window("wine-second", 10000);
    ASSERT_NE(second, 0u);
    const Client c2 = client_of(s, second, 160, 120);
    // Each window shows its own outline.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (auto [w, client] : {std::pair{s.window, c}, std::pair{second, c2}}) {
        Picture p = client_picture(s, w, client);
        ASSERT_EQ(p.width, client.width);
        EXPECT_EQ(p.at(0, p.height / 2), 0xFFFFFFu);
        EXPECT_EQ(p.at(p.width - 1, p.height / 2), 0xFFFFFFu);
        EXPECT_EQ(p.at(p.width / 2, p.height / 2), 0u);
    }
    ASSERT_EQ(s.ask("queue 513 1", "ok"), "ok");
    ASSERT_TRUE(xdotool(move_to(second, c2, 30, 40) + " click 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_TRUE(xdotool(move_to(s.window, c, 50, 60) + " click 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    // The current window is the second: its click only.
    EXPECT_EQ(s.ask("clicks 513", "clicks"), "clicks 513 30 40");
    ASSERT_EQ(s.ask("current 0", "ok"), "ok");
    EXPECT_EQ(s.ask("clicks 513", "clicks").substr(0, 16), "clicks 513 50 60");
    s.child->send("quit");
    expect_end_with_status_zero("the probe did not end");
}

TEST_F(WineTest, AWindowLargerThanTheScreenKeepsItsClientSize) {
    // The test display is 1280 x 1024.
    ASSERT_TRUE(start_probe(1700, 1300, "wine-large"));
    const Geometry g = s.display->geometry(s.window);
    EXPECT_EQ(g.width, 1700 + 2 * c.x);
    EXPECT_EQ(g.height, 1300 + c.y + c.x);
    EXPECT_GT(c.x, 0);
    s.child->send("quit");
    expect_end_with_status_zero("the probe did not end");
}

TEST_F(WineTest, PixelsAreTheLinuxBuildsAndTheCloseBoxEndsTheProgram) {
    Picture pictures[2];
    const std::vector<std::string> args = {"260", "260", "scene", "0", "0"};
    std::vector<std::string> linux_probe = {probe_path()};
    linux_probe.insert(linux_probe.end(), args.begin(), args.end());
    const std::vector<std::string> programs[2] = {
        under_wine("tests/e2e/tarnwick-e2e-probe.exe", args), linux_probe};
    for (int i = 0; i < 2; i++) {
        Session one;
        ASSERT_TRUE(one.start(programs[i], "scene", true));
        ASSERT_EQ(one.ask("scene", "ok"), "ok");
        // Shown once the window's thread has presented it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The Linux window on a display without window manager is its
        // client area alone.
        const Client client =
            i == 0 ? client_of(one, one.window, 260, 260) : Client{0, 0, 260, 260};
        pictures[i] = client_picture(one, one.window, client);
        // The close box ends a program whose window has the close flag.
        one.display->send_delete_window(one.window);
        auto status = one.child->wait(10000);
        ASSERT_TRUE(status.has_value()) << "the close box was ignored";
        EXPECT_EQ(*status, 0);
    }
    save_for_inspection(pictures[0], "wine-scene.png");
    save_for_inspection(pictures[1], "linux-scene.png");
    ASSERT_EQ(pictures[0].pixels.size(), 260u * 260u);
    ASSERT_EQ(pictures[1].pixels.size(), 260u * 260u);
    // Not a blank window: every kind of figure left its colour.
    EXPECT_GT(pictures[1].count(yellow), 100);
    long differ = 0;
    for (size_t i = 0; i < pictures[0].pixels.size(); i++)
        differ += pictures[0].pixels[i] != pictures[1].pixels[i];
    EXPECT_EQ(differ, 0) << "pixels that differ from the Linux build's";
}

} // namespace
