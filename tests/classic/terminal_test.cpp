// conio.h before any window: keys from a pseudo-terminal, raw and without
// echo, special keys as 0 and their scan code, the terminal restored at
// exit; text calls as ANSI sequences.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace {

// Searches everything read so far, so a marker split over two reads still matches. Only silent 50
// ms polls count towards timeout_ms. On a timeout or a closed terminal it returns what it has, so
// callers must look for the marker themselves; text after the marker may be included.
std::string read_until(int fd, const std::string& marker, int timeout_ms) {
    std::string out;
    for (int waited = 0; out.find(marker) == std::string::npos && waited < timeout_ms;) {
        struct pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) {
            waited += 50;
            continue;
        }
        char buf[512];
        const ssize_t n = read(fd, buf, sizeof buf);
        // On Linux a pty master fails with EIO once the other side is closed, so an error ends the
        // loop just as end of file does.
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

TEST(Terminal, KeysArriveRawWithoutEchoAndTheTerminalIsRestored) {
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Set after the fork, in the child only, so the test process keeps its own DISPLAY.
        setenv("DISPLAY", "", 1);
        execl(TW_CONSOLE_KEYS, "console_keys", static_cast<char*>(nullptr));
        // Reached only if execl fails; _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(127);
    }
    const std::string start = read_until(master, "ready", 10000);
    ASSERT_NE(start.find("ready"), std::string::npos) << start;
    EXPECT_NE(start.find("\x1b[2J\x1b[H"), std::string::npos);
    // ANSI positions give the row first: this is row 5, column 10.
    EXPECT_NE(start.find("\x1b[5;10H"), std::string::npos);
    EXPECT_NE(start.find("\x1b[0;91;40mready\x1b[0m"), std::string::npos);
    usleep(100 * 1000); // the program now waits in getch, raw

    // Typed key, bytes on the wire, and the codes getch returns.
    const struct {
        const char* bytes;
        // Decimal codes: a special key is 0 and its scan code, so the up arrow is "0 72". Byte
        // 0xE9 comes back as a signed char, 233 - 256 = -23. An empty string means the bytes yield
        // no code. The split literal keeps the 3 from being taken as another hex digit of \x1b.
        const char* codes;
    } keys[] = {
        {"a", "97"},
        {"\x1b[A", "0 72"},
        {"\x1bOP", "0 59"},
        {"\x1b[6~", "0 81"},
        {"\r", "13"},
        {"\x7f", "8"},
        {"\x1b", "27"},
        {"\x1b[15~", "0 63"},
        {"\xe9", "-23"},
        {"\x1bx", "0 45"},
        {"\x1b"
         "3",
         "0 122"},
        {"\x1b[1;5D", "0 115"},
        {"\x1b[Z", "0 15"},
        {"\x1b[1;2A", "0 72"},
        {"\x1b-", ""},
    };
    std::string expected = "codes:";
    for (const auto& k : keys) {
        ASSERT_GT(write(master, k.bytes, strlen(k.bytes)), 0);
        usleep(80 * 1000); // a lone escape is told from a sequence by a pause
        if (*k.codes) expected += std::string(" ") + k.codes;
    }
    // Neither letter may appear among the codes: the expected list is followed directly by
    // "waiting 1".
    ASSERT_GT(write(master, "qz", 2), 0);
    const std::string out = read_until(master, "waiting", 10000);
    EXPECT_NE(out.find(expected + " waiting 1"), std::string::npos) << out;
    // Only line ends may come before the codes; an echoed key such as the "a" would show up here.
    const std::string before_codes = out.substr(0, out.find("codes:"));
    EXPECT_EQ(before_codes.find_first_not_of("\r\n"), std::string::npos) << "echoed: " << out;
    struct termios after;
    ASSERT_EQ(tcgetattr(master, &after), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Read again after waitpid, because the settings are put back at exit and an earlier reading
    // could still be raw. On Linux the master reports the settings of the terminal side.
    ASSERT_EQ(tcgetattr(master, &after), 0);
    EXPECT_TRUE(after.c_lflag & ICANON);
    EXPECT_TRUE(after.c_lflag & ECHO);
    close(master);
}

} // namespace

// The text window calls on a pseudo-terminal: one program run a case, the
// bytes it writes up to "<done>", with the cursor it reports after each step.
TEST(Terminal, TextWindowCallsDrawInsideTheWindowAndTrackTheCursor) {
    const struct {
        const char* name;
        // The escapes give row then column on the screen, "<at x y>" gives column then row within
        // the window. In "window", "ab" from screen column 10 leaves the cursor at column 3, and
        // screen 6;14 is window column 14 - 10 + 1 = 5, row 6 - 5 + 1 = 2. ESC 7 and ESC 8 save
        // and restore the cursor around a redraw.
        const char* bytes;
    } cases[] = {
        {"window", "\x1b[5;10Hab<at 3 1>\x1b[6;14H<at 5 2><at 5 2>"},
        {"wrap", "\x1b[5;10Habcde\x1b[6;10Hfg<at 3 2>hij"
                 "\x1b"
                 "7\x1b[5;10H\x1b[0mfghij\x1b[6;10H     \x1b[0m\x1b"
                 "8<at 1 2>"},
        {"newline", "\x1b[3;5Hx\x1b[4;6Hy<at 7 4>\x1b[4;1Hz       w<at 10 4>\x1b[4;8Hv<at 9 4>"},
        {"clear",
         "\x1b[2;3H\x1b[3;4H\x1b[0;37;44m\x1b[2;3H    \x1b[3;3H    \x1b[2;3H\x1b[0m<at 1 1>"
         "\x1b[2;4H\x1b[0;37;44m\x1b[2;4H   \x1b[0m\x1b[2;4H<at 2 1>"},
        {"lines", "\x1b[3;4H\x1b[3;25r\x1b[3;1H\x1b[M\x1b[r\x1b[3;4H<at 4 3>"
                  "\x1b[3;25r\x1b[3;1H\x1b[L\x1b[r\x1b[3;4H<at 4 3>"
                  "\x1b[20;1H\x1b[20;1H\x1b[2K\x1b[20;1H<at 1 1>"},
        {"bottom", "\x1b[25;79Hab\x1b[1;25r\x1b[1;1H\x1b[M\x1b[r<at 1 25>"},
        {"refused", "\x1b[20;70H<at 70 20>\x1b[2J\x1b[H<at 1 1>\x1b[1;1H\x1b[5;40H<at 40 5>"},
        {"info", "\x1b[3;5H\x1b[4;7H<info 5 3 40 12 30 7 3 25 80 3 2>"},
        {"noscroll", "\x1b[25;79Hab\x1b[25;1Hc<at 2 25>"},
        {"cp437", "\x1b[1;1H\u2554\u2550\u00e9\u2588\u2500\u2591<at 7 1>"},
        {"puttext", "\x1b[2;2H\x1b[0;93;44mabc\x1b[0m\x1b[2;2Hxyz\u263A"
                    "\x1b"
                    "7\x1b[2;2H\x1b[0;93;44mabc\x1b[0m\x1b"
                    "8<at 6 2>"
                    "\x1b"
                    "7\x1b[1;1H\x1b[0mQ"
                    "                                                  "
                    "                             \x1b[0m\x1b"
                    "8<at 6 2>"},
        {"unplaced", "hi\u2502\r\n<at 4 2>"},
    };
    for (const auto& c : cases) {
        int master = -1;
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            setenv("DISPLAY", "", 1);
            execl(TW_TEXT_WINDOW, "text_window", c.name, static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::string out = read_until(master, "<done>", 10000);
        // Byte for byte, so a superfluous escape fails as surely as a missing one. Without
        // "<done>" the whole output is compared and printed.
        EXPECT_EQ(out.substr(0, out.find("<done>")), c.bytes) << c.name;
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
        close(master);
    }
}
