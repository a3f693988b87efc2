// Ending the program: a missing current window, and the close request.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

#include "window_test_support.h"

namespace {

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
// Checks the two ways the program ends here: a library call made with no current window, which
// exits with status 0 and this message on stderr, and a close request to a window opened to exit
// on closing. Each exit is provoked inside a death test, so windows opened there belong to the
// child process and the parent goes on to its next check.
const char* const no_window = "Drawing operation was attempted when there was no current window.";

void expect_no_window_exit(void (*operation)()) {
    EXPECT_EXIT(operation(), ::testing::ExitedWithCode(0), no_window);
}

TEST(NoCurrentWindow, BeforeTheFirstWindowOperationsEndTheProgram) {
    EXPECT_EQ(getcurrentwindow(), NO_CURRENT_WINDOW);
    expect_no_window_exit([] { kbhit(); });
    expect_no_window_exit([] { getch(); });
    expect_no_window_exit([] { graphresult(); });
    expect_no_window_exit([] { setvisualpage(0); });
    expect_no_window_exit([] { refreshallbgi(); });
    expect_no_window_exit([] { mousex(); });
    expect_no_window_exit([] { getmaxx(); });
}

TEST(NoCurrentWindow, AfterClosingTheCurrentWindow) {
    expect_no_window_exit([] {
        initwindow(20, 20);
        const int current = initwindow(20, 20);
        closegraph(current);
        getactivepage();
    });
}
#endif

TEST(NoCurrentWindow, WorkWithoutWindowNeedsNone) {
    int driver = 0, mode = 0;
    detectgraph(&driver, &mode);
    EXPECT_EQ(driver, VGA);
    EXPECT_STREQ(getdrivername(), "EGAVGA");
    EXPECT_EQ(getgraphmode(), 2);
    EXPECT_EQ(getmaxmode(), 2);
    EXPECT_STREQ(grapherrormsg(grOk), "No error");
    restorecrtmode();
    closegraph(CURRENT_WINDOW);
    closegraph(ALL_WINDOWS);
    EXPECT_EQ(getcurrentwindow(), NO_CURRENT_WINDOW);
}

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
TEST(CloseRequest, EndsTheProgramWithStatusZeroWhenClosingExits) {
    EXPECT_EXIT(
        {
            const int window = initwindow(40, 40, "closing", 0, 0, false, true);
            twtest_close(window);
            std::this_thread::sleep_for(std::chrono::seconds(10));
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif

TEST(CloseRequest, IsIgnoredOtherwise) {
    const int window = initwindow(40, 40, "staying", 0, 0, false, false);
    ASSERT_TRUE(twtest_close(window));
    EXPECT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_NE(BGI__WindowTable[window], nullptr);
    EXPECT_EQ(SendMessageA(BGI__WindowTable[window], WM_CLOSE, 0, 0), 1);
    EXPECT_TRUE(IsWindow(BGI__WindowTable[window]));
    EXPECT_EQ(getcurrentwindow(), window);
    closegraph(window);
}

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
// A child made by fork() after initwindow has none of the window threads:
// it goes on as if it had no windows, and never hangs in the library (the
// alarm ends a child that would). Exits 3 when both children and the
// parent's window behave.
[[noreturn]] void fork_two_children() {
    twtest_use_headless();
    const int window = initwindow(40, 40, "parent");
    putpixel(1, 1, WHITE);
    const struct {
        bool draws;
        int status;
    } children[] = {{false, 7}, {true, 0}};
    for (const auto& c : children) {
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);
            closegraph(window);
            closegraph(ALL_WINDOWS);
            if (getcurrentwindow() != NO_CURRENT_WINDOW) _exit(1);
#ifdef __SANITIZE_ADDRESS__
            // The thread-local destructor lists of the threads the child does
            // not have look leaked to LeakSanitizer at exit.
            atexit([] { _exit(0); });
#endif
            if (c.draws) putpixel(2, 2, WHITE); // the no-window error, status 0
            _exit(7);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != c.status)
            std::exit(10 + (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status)));
    }
    std::exit(getpixel(1, 1) == WHITE && getcurrentwindow() == window ? 3 : 4);
}

TEST(Fork, TheChildHasNoWindowsAndNeverHangs) {
    EXPECT_EXIT(fork_two_children(), ::testing::ExitedWithCode(3), "");
}
#endif

} // namespace
