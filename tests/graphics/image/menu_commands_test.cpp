// The system-menu commands print the visual page of the window whose menu
// was used.
#include "print_window.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using MenuCommands = PrintWindow;

TEST_F(MenuCommands, PrintCommandsActOnTheirOwnWindowsVisualPage) {
    const int own = Open("Own");
    const int other = initwindow(100, 80, "Other");
    ASSERT_EQ(getcurrentwindow(), other);
    const struct {
        unsigned command;
        int width; // printer pixels at 300 dpi
    } commands[] = {{1, 600}, {2, 1350}, {3, 2100}};
    for (const auto& c : commands) {
        UsePrinter("menu", 300, 300);
        EXPECT_EQ(SendMessageA(Hwnd(own), WM_SYSCOMMAND, c.command, 0), 0);
    }
    ASSERT_EQ(twtest_printed_job_count(), 3);
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        const Printed p = Job(job);
        ASSERT_EQ(p.items.size(), 2u);
        EXPECT_STREQ(p.items[0].text, "Own");
        EXPECT_EQ(p.items[0].x, 225);
        EXPECT_EQ(p.items[0].y, 225);
        const twtest_printed_item& pic = p.items[1];
        EXPECT_EQ(pic.x, 225);
        EXPECT_EQ(pic.y, 300); // a quarter inch below the title
        EXPECT_EQ(pic.width, commands[job].width);
        EXPECT_EQ(pic.height, commands[job].width * 480 / 640);
        const std::vector<uint32_t> px = Pixels(job, 1, pic);
        ASSERT_EQ(px.size(), 640u * 480u);
        EXPECT_EQ(px[5 * 640 + 600], Expected(0, 600, 5)); // visual page 0, not active page 1
    }
    // Other commands keep their default handling.
    EXPECT_EQ(twtest_dialog_count(), 3);
    SendMessageA(Hwnd(own), WM_SYSCOMMAND, 5, 0);
    EXPECT_EQ(twtest_dialog_count(), 3);
}

// Two windows' menus printing at once take turns with the one printer
// choice of the process.
TEST_F(MenuCommands, TwoWindowsPrintingAtOnceTakeTurns) {
    const int first = Open("First");
    const int second = initwindow(120, 90, "Second");
    UsePrinter("shared", 300, 300);
    twtest_answer_next_print_dialog("shared");
    PostMessageA(Hwnd(first), WM_SYSCOMMAND, 1, 0);
    PostMessageA(Hwnd(second), WM_SYSCOMMAND, 1, 0);
    for (int w : {first, second})
        ASSERT_TRUE(twtest_wait_idle(w, 10000));
    ASSERT_EQ(twtest_printed_job_count(), 2);
    std::vector<std::string> titles;
    for (int job = 0; job < 2; ++job)
        titles.push_back(Job(job).items.at(0).text);
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"First", "Second"}));
}

// A print server that takes the connection and never answers: the print
// ends with one line saying so within the bound, and the window paints
// while it waits.
TEST_F(MenuCommands, ASilentPrintServerIsToldWithinTheBoundWhileTheWindowPaints) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 16), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const std::string server = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    setenv("CUPS_SERVER", server.c_str(), 1);
    twtest_set_print_server_timeout(500);

    const int own = Open("Stalled");
    std::vector<uint32_t> shown(640 * 480);
    int w = 0, h = 0;
    auto screen = [&] {
        twtest_screenshot(own, shown.data(), shown.size(), &w, &h);
        return shown[5 * 640 + 600];
    };
    ASSERT_TRUE(twtest_wait_idle(own, 5000));
    ASSERT_EQ(screen(), Expected(0, 600, 5));
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    PostMessageA(Hwnd(own), WM_SYSCOMMAND, 1, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    setvisualpage(1); // painted by the window while its print waits
    bool painted = false;
    for (int i = 0; i < 200 && !painted; ++i) {
        painted = screen() == Expected(1, 600, 5);
        if (!painted) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto painted_at = std::chrono::steady_clock::now();
    ASSERT_TRUE(twtest_wait_idle(own, 20000));
    const auto done_at = std::chrono::steady_clock::now();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(painted);
    EXPECT_LT(painted_at, done_at);
    EXPECT_LT(done_at - start, std::chrono::seconds(5)); // 0.5 s, and libcups's own second
    EXPECT_EQ(said, "tarnwick: cannot print: the CUPS server at " + server + " does not answer\n");
    EXPECT_EQ(twtest_printed_job_count(), 0);
    twtest_set_print_server_timeout(0);
    close(listener);
}

} // namespace
