// The display under stress: a server that resets when its last client
// leaves, one that never answers, one that goes away, a window destroyed
// by another client, 16-bit and unusable screens, and the error box of a
// window that cannot be made.
#include "own_server.h"
#include "session.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace e2e;

namespace {

// Output lines (standard error included) until one starts with `prefix`;
// all of them, the last one being that line when it came in time.
std::vector<std::string> lines_until(Child& c, const std::string& prefix, int timeout_ms) {
    std::vector<std::string> lines;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        auto line = c.read_line(static_cast<int>(std::max<long>(left.count(), 0)));
        if (!line) return lines;
        lines.push_back(*line);
        if (line->rfind(prefix, 0) == 0) return lines;
    }
}

bool ended_with(const std::vector<std::string>& lines, const std::string& prefix) {
    return !lines.empty() && lines.back().rfind(prefix, 0) == 0;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    return all;
}

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

std::vector<std::string> probe(const std::string& title, bool close_exits = true) {
    std::vector<std::string> argv = {probe_path(), "200", "100", title, "10", "10"};
    if (!close_exits) argv.push_back("open");
    return argv;
}

// A plain Xvfb resets whenever its last client leaves. The program's first
// connection, which finds the display, must stay open until the window
// thread has its own, or the window thread may find the server resetting.
TEST(DisplayTest, ResettingServerNeverRefusesTheWindowThread) {
    auto server = OwnServer::start("320x240x24", true);
    ASSERT_TRUE(server);
    constexpr int runs = 25;
    int refused = 0;
    for (int i = 0; i < runs; i++) {
        auto c = server->spawn(probe("handover"));
        ASSERT_TRUE(c);
        auto lines = lines_until(*c, "ready", 10000);
        if (!ended_with(lines, "ready") || mentions(lines, "Error") ||
            mentions(lines, "headless")) {
            ADD_FAILURE() << "run " << i << ":\n" << joined(lines);
            refused++;
            continue;
        }
        c->send("quit");
        ASSERT_TRUE(c->wait(5000).has_value());
        // Time for the reset the program's leaving starts, so that the next
        // program's first connection does not meet it.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(refused, 0) << "of " << runs;
}

// A server with room for one more client: the program's first connection
// takes it, and its window thread is refused.
TEST(DisplayTest, RefusedWindowConnectionIsReportedNamingTheDisplay) {
    auto server = OwnServer::start("320x240x24", false, {"-maxclients", "64"});
    ASSERT_TRUE(server);
    std::vector<xcb_connection_t*> held;
    for (;;) {
        xcb_connection_t* c = xcb_connect(server->display().c_str(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            break;
        }
        held.push_back(c);
        ASSERT_LT(held.size(), 1000u) << "the server takes any number of clients";
    }
    ASSERT_FALSE(held.empty());
    xcb_disconnect(held.back());
    held.pop_back();
    auto c = server->spawn(probe("refused"));
    ASSERT_TRUE(c);
    auto lines = lines_until(*c, "Error: Cannot open the window", 10000);
    EXPECT_TRUE(ended_with(lines, "Error: Cannot open the window: the X display \"" +
                                      server->display() + "\" refused the connection"))
        << joined(lines);
    EXPECT_FALSE(mentions(lines, "Not enough memory")) << joined(lines);
    for (xcb_connection_t* h : held)
        xcb_disconnect(h);
}

// A listening socket that accepts connections (the kernel completes them)
// and never answers: an X server that hangs.
struct SilentServer {
    int fd = -1;
    int display = -1;
    SilentServer() {
        for (int n = 40; n < 100 && display < 0; n++) {
            fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(6000 + n));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 8) == 0) {
                display = n;
            } else {
                close(fd);
                fd = -1;
            }
        }
    }
    ~SilentServer() {
        if (fd >= 0) close(fd);
    }
};

TEST(DisplayTest, ServerThatNeverAnswersFallsBackToTheHeadlessScreen) {
    SilentServer silent;
    ASSERT_GE(silent.display, 0) << "no free port";
    const std::string name = "127.0.0.1:" + std::to_string(silent.display);
    auto c = spawn_on(name, probe("silent"));
    ASSERT_TRUE(c);
    auto lines = lines_until(*c, "ready", 15000);
    ASSERT_TRUE(ended_with(lines, "ready")) << "initwindow hangs:\n" << joined(lines);
    EXPECT_TRUE(mentions(lines, "the X display \"" + name +
                                    "\" accepted the connection but did "
                                    "not answer within 5 s; using the "
                                    "headless screen"))
        << joined(lines);
    // The program goes on, on the headless screen.
    c->send("kbhit");
    EXPECT_TRUE(c->expect("kbhit 0", 3000).has_value());
}

// With the close flag off, closing the window does not end the program; a
// display gone for good must, whatever the program is doing.
TEST(DisplayLostTest, ProgramEndsWhenTheServerGoesAway) {
    struct Case {
        const char* command;
        const char* answer;
    };
    for (const Case& k : {Case{"getch", "waiting"}, Case{"spin", "spinning"}}) {
        SCOPED_TRACE(k.command);
        auto server = OwnServer::start("320x240x24");
        ASSERT_TRUE(server);
        auto c = server->spawn(probe("lost", false));
        ASSERT_TRUE(c);
        ASSERT_TRUE(ended_with(lines_until(*c, "ready", 10000), "ready"));
        c->send(k.command);
        ASSERT_TRUE(c->expect(k.answer, 3000).has_value());
        server->stop();
        auto lines = lines_until(*c, "tarnwick: lost", 5000);
        EXPECT_TRUE(mentions(lines, "lost the connection to the X display \"" + server->display() +
                                        "\"; ending the program"))
            << joined(lines);
        auto status = c->wait(5000);
        ASSERT_TRUE(status.has_value()) << "the program runs on without its display";
        EXPECT_EQ(*status, 0) << joined(lines_until(*c, "\n", 1000));
    }
}

// Another client destroys the window, or xkill ends the program's
// connection: either way the window is gone from the display.
TEST(DisplayLostTest, WindowDestroyedByAnotherClientEndsTheProgram) {
    E2E_REQUIRE_DISPLAY();
    struct Case {
        const char* how;
        const char* message;
    };
    for (const Case& k : {Case{"destroy", "was destroyed by another X client"},
                          Case{"xkill", "lost the connection to the X display"}}) {
        SCOPED_TRACE(k.how);
        auto display = XDisplay::open();
        ASSERT_TRUE(display);
        auto c = Child::spawn(probe("doomed", false), true);
        ASSERT_TRUE(c);
        ASSERT_TRUE(ended_with(lines_until(*c, "ready", 10000), "ready"));
        xcb_window_t w = display->wait_for_window("doomed", 5000);
        ASSERT_NE(w, 0u);
        c->send("getch");
        ASSERT_TRUE(c->expect("waiting", 3000).has_value());
        if (std::string(k.how) == "destroy")
            display->destroy(w);
        else
            ASSERT_EQ(
                std::system(("timeout 10 xkill -id " + std::to_string(w) + " >/dev/null").c_str()),
                0);
        auto lines = lines_until(*c, "tarnwick:", 5000);
        EXPECT_TRUE(mentions(lines, k.message)) << joined(lines);
        auto status = c->wait(5000);
        ASSERT_TRUE(status.has_value()) << "getch still waits on a window that is gone";
        EXPECT_EQ(*status, 0);
    }
}

// The server's view of the window on a display of its own.
Picture window_picture(const OwnServer& server, const std::string& title) {
    const char* saved = std::getenv("DISPLAY");
    const std::string before = saved ? saved : "";
    setenv("DISPLAY", server.display().c_str(), 1);
    auto display = XDisplay::open();
    if (saved)
        setenv("DISPLAY", before.c_str(), 1);
    else
        unsetenv("DISPLAY");
    if (!display) return {};
    xcb_window_t w = display->wait_for_window(title, 5000);
    if (!w) return {};
    return display->picture(w);
}

// The window on a 16-bit screen, whose rows are converted, and on a 24-bit
// one, whose pages live in memory shared with the server: what is drawn on
// the page shown, page flips (presented from the page itself), drawing on
// the flipped page shown (the screen takes its own copy again) and on the
// hidden one (nothing changes). 5-6-5 keeps the top bits of each channel.
struct DisplayFlipTest : ::testing::TestWithParam<int> {};

TEST_P(DisplayFlipTest, ScreenShowsTheWindowAndItsFlips) {
    auto server = OwnServer::start("320x240x" + std::to_string(GetParam()));
    ASSERT_TRUE(server);
    auto c = server->spawn(probe("flips"));
    ASSERT_TRUE(c);
    auto lines = lines_until(*c, "ready", 10000);
    ASSERT_TRUE(ended_with(lines, "ready")) << joined(lines);
    EXPECT_FALSE(mentions(lines, "headless")) << joined(lines);
    struct Step {
        const char* command;
        uint32_t rgb;
    };
    const Step steps[] = {{"fill 255 128 40", 0xF88028}, {"flip 255 0 0", 0xF80000},
                          {"flip 0 0 255", 0x0000F8},    {"onshown 0 255 0", 0x00FC00},
                          {"flip 255 255 0", 0xF8FC00},  {"fill 0 255 255", 0xF8FC00},
                          {"flip 0 0 0", 0x000000}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        c->send(step.command);
        ASSERT_TRUE(c->expect("ok", 3000).has_value());
        // Every pixel of the window, once the paint has come.
        long wrong = -1;
        for (int tries = 0; tries < 30 && wrong != 0; tries++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            Picture pic = window_picture(*server, "flips");
            if (pic.width != 200 || pic.height != 100) continue;
            wrong = 0;
            for (int y = 0; y < 100; y++)
                for (int x = 0; x < 200; x++)
                    wrong += (pic.at(x, y) & 0xF8FCF8) != step.rgb;
        }
        EXPECT_EQ(wrong, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, DisplayFlipTest, ::testing::Values(16, 24),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });

TEST(DisplayDepthTest, UnusableScreenSaysWhyAndFallsBack) {
    auto server = OwnServer::start("320x240x8");
    ASSERT_TRUE(server);
    auto c = server->spawn(probe("deep8"));
    ASSERT_TRUE(c);
    auto lines = lines_until(*c, "ready", 10000);
    ASSERT_TRUE(ended_with(lines, "ready")) << joined(lines);
    EXPECT_TRUE(mentions(lines, "the X display \"" + server->display() +
                                    "\" cannot be used: its visual is 8-bit PseudoColor"))
        << joined(lines);
    EXPECT_TRUE(mentions(lines, "using the headless screen")) << joined(lines);
}

// A window that cannot be made: the box stays on the screen until someone
// answers it, and a log still shows why.
TEST(DisplayTest, FailedInitwindowBoxIsModalAndWrittenToStandardError) {
    E2E_REQUIRE_DISPLAY();
    auto display = XDisplay::open();
    ASSERT_TRUE(display);
    auto c = Child::spawn({probe_path(), "100000", "100", "huge"}, true);
    ASSERT_TRUE(c);
    xcb_window_t box = display->wait_for_window("Error", 10000);
    ASSERT_NE(box, 0u) << "no error box";
    auto lines = lines_until(*c, "Error: ", 3000);
    EXPECT_TRUE(ended_with(lines, "Error: The parameter is incorrect.")) << joined(lines);
    auto state = display->property32(box, "_NET_WM_STATE");
    EXPECT_NE(std::find(state.begin(), state.end(), display->atom("_NET_WM_STATE_MODAL")),
              state.end());
    // Still waiting for its answer.
    EXPECT_FALSE(c->expect("ready", 300).has_value());
}

} // namespace
