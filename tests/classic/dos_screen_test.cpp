// The text screen over the graphics screen of the DOS display: standard
// output and conio's text drawn in the window at conio's cursor in 8 x 16
// cells, scrolling; all of standard output still reaching it; a terminal's
// standard input typed into the window.
#include <gmock/gmock.h>

#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>

#include "conio.h"
#include "graphics.h"
#include "tarnwick_test.h"
#include "text/rom_font.h"

extern "C" void BGI__TextScreenOverGraphics(void);

namespace {

// The whole program runs on the DOS display, as a Turbo C program does.
[[maybe_unused]] const bool chosen = (BGI__SelectDosDisplay(), BGI__TextScreenOverGraphics(), true);

class DosScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        twtest_use_headless();
        ASSERT_GE(initwindow(640, 480, "text screen", 0, 0, false, false), 0);
    }
    void TearDown() override {
        if (getcurrentwindow() >= 0) closegraph();
    }
    // The cell's pixels as the character in `fg` on `bg`, through getpixel.
    static testing::AssertionResult Cell(int column, int row, char c, int fg = LIGHTGRAY,
                                         int bg = BLACK) {
        fflush(stdout);
        (void)wherex(); // what the program wrote is passed on first
        const RomFont* font = PcRomFont(16);
        if (!font) return testing::AssertionFailure() << "no 8 x 16 font";
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool set = font->glyph(static_cast<unsigned char>(c))[y] & (0x80 >> x);
                const int got = getpixel(column * 8 + x, row * 16 + y);
                if (got != (set ? fg : bg))
                    return testing::AssertionFailure()
                           << "cell " << column << "," << row << " pixel " << x << "," << y
                           << " is " << got << ", not the '" << c << "' of " << fg << " on " << bg;
            }
        return testing::AssertionSuccess();
    }
};

TEST_F(DosScreen, StandardOutputAndConioShareTheCursor) {
    printf("Hi\n");
    EXPECT_TRUE(Cell(0, 0, 'H'));
    EXPECT_TRUE(Cell(1, 0, 'i'));
    EXPECT_EQ(wherex(), 1) << "a new line returns to the left";
    EXPECT_EQ(wherey(), 2);
    gotoxy(10, 5);
    cprintf("AB");
    printf("C");
    std::cout << "D" << std::flush;
    putchar('E');
    puts("F");
    const char* row = "ABCDEF";
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Cell(9 + i, 4, row[i])) << i;
    EXPECT_EQ(wherey(), 6);
    textcolor(YELLOW);
    textbackground(BLUE);
    cputs("Y");
    putch('Z');
    // In graphics mode the BIOS drew the foreground on colour 0.
    EXPECT_TRUE(Cell(0, 5, 'Y', YELLOW, BLACK));
    EXPECT_TRUE(Cell(1, 5, 'Z', YELLOW, BLACK));
    normvideo();
    EXPECT_EQ(wherex(), 3);
}

// With bit 7 of the attribute (BLINK) the BIOS XORed the character onto the
// picture: written twice, the picture is back.
TEST_F(DosScreen, BlinkingTextIsXoredOntoThePicture) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 15, 15);
    textattr(BLINK | LIGHTRED);
    gotoxy(1, 1);
    cputs("X");
    (void)wherex();
    int changed = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (getpixel(x, y) != BLUE) {
                ++changed;
                EXPECT_EQ(getpixel(x, y), BLUE ^ LIGHTRED);
            }
    EXPECT_GT(changed, 10);
    EXPECT_EQ(getpixel(8, 0), BLUE) << "no background drawn";
    gotoxy(1, 1);
    cputs("X");
    normvideo();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(getpixel(x, y), BLUE) << x << "," << y;
}

TEST_F(DosScreen, TheScreenIsEightyByThirtyCells) {
    gotoxy(80, 30);
    EXPECT_EQ(wherex(), 80);
    EXPECT_EQ(wherey(), 30);
    gotoxy(81, 30); // outside: ignored
    EXPECT_EQ(wherex(), 80);
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.screenwidth, 80);
    EXPECT_EQ(info.screenheight, 30);
}

// Screens of 200 and 350 lines have 25 rows of the BIOS's 8 x 8 and 8 x 14
// cells, as in CGA and EGA modes.
TEST_F(DosScreen, ShorterScreensHaveTwentyFiveRowsOfShorterCells) {
    for (const auto [width, height, cell] : {std::array{320, 200, 8}, std::array{640, 350, 14}}) {
        closegraph();
        ASSERT_GE(initwindow(width, height, "short", 0, 0, false, false), 0);
        text_info info;
        gettextinfo(&info);
        EXPECT_EQ(info.screenwidth, width / 8) << height;
        EXPECT_EQ(info.screenheight, 25) << height;
        gotoxy(width / 8 - 1, 25); // the last column would scroll
        cputs("W");
        (void)wherex();
        const RomFont* font = PcRomFont(cell);
        ASSERT_NE(font, nullptr) << cell;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(getpixel(width - 16 + x, height - cell + y),
                          font->glyph('W')[y] & (0x80 >> x) ? LIGHTGRAY : BLACK)
                    << height << ": " << x << "," << y;
    }
}

// At the bottom the whole screen moves up a cell row, graphics included.
TEST_F(DosScreen, TheBottomLineScrollsTheScreenUp) {
    putpixel(3, 100, RED);
    gotoxy(1, 29);
    printf("last\nnext\nmore");
    EXPECT_TRUE(Cell(0, 27, 'l'));
    EXPECT_TRUE(Cell(0, 28, 'n'));
    EXPECT_TRUE(Cell(0, 29, 'm'));
    EXPECT_EQ(getpixel(3, 84), RED);
    EXPECT_EQ(getpixel(3, 100), BLACK);
    // Many lines at once: moved as one scroll, the same picture.
    for (int i = 0; i < 100; ++i)
        printf("line %d\n", i);
    EXPECT_TRUE(Cell(5, 28, '9'));
    EXPECT_TRUE(Cell(6, 28, '9'));
    EXPECT_TRUE(Cell(5, 27, '9'));
    EXPECT_TRUE(Cell(6, 27, '8'));
    EXPECT_TRUE(Cell(0, 29, ' '));
}

// Text written just before a clear goes with it: DOS wrote each character at
// once, so a clear never comes before the text the program wrote first.
TEST_F(DosScreen, TextWrittenBeforeAClearIsCleared) {
    for (const auto clear : {cleardevice, clearviewport}) {
        gotoxy(1, 1);
        printf("Hello"); // no newline: still in stdio's buffer
        clear();
        EXPECT_EQ(getpixel(0, 6), BLACK) << "before any console call";
        EXPECT_TRUE(Cell(1, 0, ' '));
    }
}

// conio's text window limits, wraps and scrolls the text of both.
TEST_F(DosScreen, TheTextWindowActsOnIt) {
    putpixel(0, 0, GREEN); // outside the window: stays
    window(11, 6, 15, 7);
    printf("abcdefg");
    EXPECT_TRUE(Cell(10, 5, 'a'));
    EXPECT_TRUE(Cell(14, 5, 'e'));
    EXPECT_TRUE(Cell(10, 6, 'f'));
    cprintf("hij"); // wraps: the window scrolls
    EXPECT_TRUE(Cell(10, 5, 'f'));
    EXPECT_TRUE(Cell(14, 5, 'j'));
    cprintf("\r\nk");
    EXPECT_TRUE(Cell(10, 5, ' ')) << "scrolled up inside the window";
    EXPECT_TRUE(Cell(10, 6, 'k'));
    clrscr();
    EXPECT_TRUE(Cell(10, 5, ' '));
    EXPECT_EQ(getpixel(0, 0), GREEN);
    window(1, 1, 80, 30);
}

// Without the 8 x 16 font's file the 8 x 8 font draws the cells, its rows
// doubled.
TEST_F(DosScreen, WithoutItsFontTheBitmapFontDrawsTheCells) {
    const std::string folder = "/tmp/dos_screen_fonts_" + std::to_string(getpid());
    mkdir(folder.c_str(), 0700);
    ASSERT_EQ(
        symlink("/usr/share/consolefonts/Uni2-VGA8.psf.gz", (folder + "/Uni2-VGA8.psf.gz").c_str()),
        0);
    SetRomFontFolder(folder.c_str());
    testing::internal::CaptureStderr();
    printf("W\n");
    fflush(stdout);
    (void)wherex();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Uni2-VGA16.psf.gz is missing"));
    const RomFont* small = PcRomFont(8);
    ASSERT_NE(small, nullptr);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(getpixel(x, y), small->glyph('W')[y / 2] & (0x80 >> x) ? LIGHTGRAY : BLACK)
                << x << "," << y;
    SetRomFontFolder(nullptr);
    unlink((folder + "/Uni2-VGA8.psf.gz").c_str());
    rmdir(folder.c_str());
}

// A case of programs/dos_screen.cpp run in a process of its own, its
// standard output read here; `pty` gives it a terminal.
std::string RunChild(const char* name, bool pty, const char* argument = nullptr) {
    int out = -1;
    pid_t pid;
    if (pty) {
        pid = forkpty(&out, nullptr, nullptr, nullptr);
    } else {
        int p[2];
        if (pipe(p) != 0) return "no pipe";
        pid = fork();
        if (pid == 0) dup2(p[1], STDOUT_FILENO);
        close(p[1]);
        out = p[0];
    }
    if (pid == 0) {
        setenv("DISPLAY", "", 1);
        execl(TW_DOS_SCREEN, "dos_screen", name, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string got;
    char buffer[65536];
    for (;;) {
        struct pollfd p = {out, POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0) break;
        const ssize_t n = read(out, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    return got;
}

// Written faster than it can be drawn: nothing is lost, nothing reordered,
// also what was still in the pipe at exit.
TEST(DosScreenStdout, EveryLineReachesStandardOutput) {
    const std::string out = RunChild("Flood", false);
    size_t at = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string line = "line " + std::to_string(i) + "\n";
        const size_t found = out.find(line, at);
        ASSERT_NE(found, std::string::npos) << "line " << i << " lost";
        at = found + line.size();
    }
    EXPECT_THAT(out, testing::HasSubstr("bottom row shows line 19999"));
    EXPECT_THAT(out, testing::EndsWith("no newline at exit"));
}

TEST(DosScreenStdout, TabsStopEveryEightColumns) {
    const std::string out = RunChild("Tabs", false);
    EXPECT_THAT(out, testing::HasSubstr("Name\tAge\nBob\t21\n"));
    EXPECT_THAT(out, testing::HasSubstr("tabs at stops of 8"));
}

TEST(DosScreenStdout, AForkedChildWritesStraightOut) {
    const std::string out = RunChild("Fork", false);
    EXPECT_THAT(out, testing::HasSubstr("from the child\n"));
    EXPECT_THAT(out, testing::HasSubstr("parent after the child\n"));
}

TEST(DosScreenStdout, AFileTheProgramOpensOnItKeepsItsText) {
    char path[] = "/tmp/dos_screen_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string out = RunChild("Reopen", false, path);
    EXPECT_EQ(out, "before the file\n");
    FILE* f = fopen(path, "r");
    char line[64] = "";
    ASSERT_TRUE(f && fgets(line, sizeof line, f));
    fclose(f);
    unlink(path);
    EXPECT_STREQ(line, "into the file\n");
}

// Keys typed into the window feed scanf and cin when standard input is a
// terminal, echoed on the screen.
TEST(DosScreenStdin, KeysInTheWindowFeedStandardInput) {
    const std::string out = RunChild("Typed", true);
    EXPECT_THAT(out, testing::HasSubstr("Name? "));
    EXPECT_THAT(out, testing::HasSubstr("Hello, Ada!"));
    EXPECT_THAT(out, testing::HasSubstr("twice 84"));
    EXPECT_THAT(out, testing::HasSubstr("echoed on the screen"));
    EXPECT_THAT(out, testing::Not(testing::HasSubstr("FAILED")));
}

} // namespace
