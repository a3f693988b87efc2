// The DOS display: pages of colour numbers shown through a live 16-colour
// palette, and the palette calls recolouring what is already drawn.
#include "draw_window.h"

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "state/dos_palette.h"
#include "window/dos_display.h"

namespace {

// The EGA colours of the default palette, 0x00BBGGRR.
const COLORREF kEga[16] = {0x000000, 0xAA0000, 0x00AA00, 0xAAAA00, 0x0000AA, 0xAA00AA,
                           0x0055AA, 0xAAAAAA, 0x555555, 0xFF5555, 0x55FF55, 0xFFFF55,
                           0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF};

class DosDisplay : public DrawWindow {
  protected:
    void SetUp() override {
        set_dos_display(true);
        DrawWindow::SetUp();
    }
    void TearDown() override {
        DrawWindow::TearDown();
        set_dos_display(false);
    }
    // Colour n as a bar of columns 10n .. 10n + 9, rows 0 .. 19.
    static void Stripes() {
        for (int n = 1; n < 16; ++n) {
            setfillstyle(SOLID_FILL, n);
            bar(10 * n, 0, 10 * n + 9, 19);
        }
    }
    static COLORREF StripeOn(const Picture& p, int n) { return At(p, 10 * n + 5, 10); }
};

TEST_F(DosDisplay, PaletteCallsRecolourWhatIsDrawn) {
    palettetype two_changed = {16, {-1, -1, -1, -1, 62, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1}};
    palettetype too_long = {200, {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}};
    palettetype one_bad = {16, {1, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 62, 64}};
    const struct {
        const char* what;
        void (*calls)(palettetype*);
        palettetype* palette;
        int bk;            // getbkcolor() afterwards
        COLORREF shown[3]; // the screen's colours of numbers 0, RED and BROWN
    } cases[] = {
        {"default", [](palettetype*) {}, nullptr, BLACK, {0x000000, 0x0000AA, 0x0055AA}},
        {"setbkcolor",
         [](palettetype*) { setbkcolor(BLUE); },
         nullptr,
         BLUE,
         {0xAA0000, 0x0000AA, 0x0055AA}},
        {"setbkcolor back to black",
         [](palettetype*) {
             setbkcolor(GREEN);
             setbkcolor(BLACK);
         },
         nullptr,
         BLACK,
         {0x000000, 0x0000AA, 0x0055AA}},
        {"setpalette",
         [](palettetype*) { setpalette(RED, 62); },
         nullptr,
         BLACK,
         {0x000000, 0x55FFFF, 0x0055AA}},
        {"setbkcolor takes the colour's register",
         [](palettetype*) {
             setpalette(RED, 62);
             setbkcolor(RED);
         },
         nullptr,
         RED,
         {0x55FFFF, 0x55FFFF, 0x0055AA}},
        {"setallpalette keeps -1",
         [](palettetype* p) { setallpalette(p); },
         &two_changed,
         BLACK,
         {0x000000, 0x55FFFF, 0x0055AA}},
        {"setrgbpalette of brown's code",
         [](palettetype*) { setrgbpalette(20, 10, 20, 30); },
         nullptr,
         BLACK,
         {0x000000, 0x0000AA, 0x1E140A}},
        {"setrgbpalette of a code two numbers hold",
         [](palettetype*) {
             setpalette(BLACK, 4);
             setrgbpalette(4, 1, 2, 3);
         },
         nullptr,
         BLACK,
         {0x030201, 0x030201, 0x0055AA}},
        {"graphdefaults",
         [](palettetype*) {
             setpalette(RED, 1);
             setbkcolor(CYAN);
             setrgbpalette(20, 0, 0, 0);
             graphdefaults();
         },
         nullptr,
         BLACK,
         {0x000000, 0x0000AA, 0x0055AA}},
        {"out of range changes nothing",
         [](palettetype* p) {
             setpalette(16, 5);
             setpalette(-1, 5);
             setpalette(RED, 64);
             setpalette(RED, -1);
             setbkcolor(16);
             setbkcolor(-2);
             setrgbpalette(64, 1, 1, 1);
             setrgbpalette(-1, 1, 1, 1);
             setrgbpalette(4, 256, 0, 0);
             setrgbpalette(20, 0, -1, 0);
             setallpalette(nullptr);
             setallpalette(p); // sixteen entries of a size beyond 16: the defaults
         },
         &too_long,
         BLACK,
         {0x000000, 0x0000AA, 0x0055AA}},
        {"a palette with one entry out of range changes nothing",
         [](palettetype* p) { setallpalette(p); },
         &one_bad,
         BLACK,
         {0x000000, 0x0000AA, 0x0055AA}},
    };
    for (const auto& c : cases) {
        graphdefaults();
        cleardevice();
        Stripes();
        c.calls(c.palette);
        const bool refused = std::string(c.what).find("range") != std::string::npos;
        EXPECT_EQ(graphresult(), refused ? grError : grOk) << c.what;
        const Picture p = Screen();
        EXPECT_EQ(getbkcolor(), c.bk) << c.what;
        EXPECT_EQ(At(p, 5, 50), c.shown[0]) << c.what;
        EXPECT_EQ(StripeOn(p, RED), c.shown[1]) << c.what;
        EXPECT_EQ(StripeOn(p, BROWN), c.shown[2]) << c.what;
        // The pages keep their numbers.
        EXPECT_EQ(getpixel(5, 50), 0) << c.what;
        EXPECT_EQ(getpixel(10 * RED + 5, 10), RED) << c.what;
    }
}

TEST_F(DosDisplay, TheDefaultPaletteIsTheEgaOne) {
    Stripes();
    const Picture p = Screen();
    for (int n = 1; n < 16; ++n) {
        EXPECT_EQ(StripeOn(p, n), kEga[n]) << n;
        EXPECT_EQ(getpixel(10 * n, 0), n) << n;
    }
    EXPECT_EQ(getmaxcolor(), 15);
    palettetype pal;
    getpalette(&pal);
    EXPECT_EQ(pal.colors[BROWN], 20);
    EXPECT_EQ(pal.colors[WHITE], 63);
}

// Pixels are numbers: XOR and NOT work on them as on the VGA's planes, and
// flood fill stops at a border of its number.
TEST_F(DosDisplay, ImagesAndFillsWorkOnColourNumbers) {
    Stripes();
    std::vector<unsigned char> buffer(imagesize(0, 0, 159, 19));
    getimage(0, 0, 159, 19, buffer.data());
    putimage(0, 40, buffer.data(), COPY_PUT);
    putimage(0, 40, buffer.data(), XOR_PUT);
    putimage(0, 60, buffer.data(), NOT_PUT);
    for (int n = 0; n < 16; ++n) {
        EXPECT_EQ(getpixel(10 * n + 5, 45), 0) << n;
        EXPECT_EQ(getpixel(10 * n + 5, 65), 15 - n) << n;
        // NOT_PUT leaves plain numbers on the page, as every drawing does.
        EXPECT_EQ(PagePixel(0, 10 * n + 5, 65), BGI__DosPageColor(15 - n)) << n;
    }

    cleardevice();
    setcolor(YELLOW);
    rectangle(20, 20, 60, 60);
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    floodfill(40, 40, YELLOW);
    EXPECT_EQ(getpixel(40, 40), LIGHTBLUE);
    EXPECT_EQ(getpixel(10, 10), BLACK);
    setbkcolor(WHITE);
    const Picture p = Screen();
    EXPECT_EQ(At(p, 40, 40), kEga[LIGHTBLUE]);
    EXPECT_EQ(At(p, 10, 10), kEga[WHITE]);
}

// The whole-screen viewport ends at getmaxx and getmaxy, and clearviewport
// clears the viewport's right column and bottom row with the rest.
TEST_F(DosDisplay, ViewportsEndAtTheirLastColumnAndRow) {
    viewporttype vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.right, getmaxx());
    EXPECT_EQ(vp.bottom, getmaxy());
    setfillstyle(SOLID_FILL, WHITE);
    bar(0, 0, 40, 30);
    setviewport(10, 10, 30, 20, 1);
    clearviewport();
    // In the viewport's coordinates: (0, 0) is (10, 10) on the screen.
    EXPECT_EQ(getpixel(10, 5), BLACK);
    EXPECT_EQ(getpixel(20, 0), BLACK);
    EXPECT_EQ(getpixel(0, 10), BLACK);
    EXPECT_EQ(getpixel(20, 10), BLACK);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    EXPECT_EQ(getpixel(31, 20), WHITE);
    EXPECT_EQ(getpixel(30, 21), WHITE);
    EXPECT_EQ(getpixel(9, 9), WHITE);
}

// Files get what the screen shows.
TEST_F(DosDisplay, WriteImageFileSavesThePaletteColours) {
    setfillstyle(SOLID_FILL, BROWN);
    bar(0, 0, 9, 9);
    setpalette(BROWN, 57);
    char dir[] = "/tmp/tw-dos-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/shot.bmp";
    writeimagefile(path.c_str(), 0, 0, 0, 0);
    std::ifstream f(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(f), {}};
    ASSERT_GE(bytes.size(), 57u);
    const size_t at = bytes[10] | bytes[11] << 8;
    ASSERT_GE(bytes.size(), at + 3);
    EXPECT_EQ(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16, 0x5555FF); // b g r
    unlink(path.c_str());
    rmdir(dir);
}

// A picture read onto a page and RGB colours become the numbers whose
// colours are nearest: a saved screen read back gives its numbers again.
TEST_F(DosDisplay, PicturesAndRgbColoursBecomeTheNearestNumbers) {
    Stripes();
    char dir[] = "/tmp/tw-dos-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string path = std::string(dir) + "/stripes.bmp";
    writeimagefile(path.c_str(), 0, 0, 159, 19);
    cleardevice();
    setfillstyle(SOLID_FILL, RED);
    bar(0, 40, 9, 59);
    setviewport(10, 0, 159, 119, 1);
    readimagefile(path.c_str(), -10, 40, 149, 59);
    setviewport(0, 0, 159, 119, 1);
    for (int n = 1; n < 16; ++n)
        EXPECT_EQ(getpixel(10 * n + 5, 45), n) << n;
    EXPECT_EQ(getpixel(5, 45), RED) << "outside the viewport";
    unlink(path.c_str());
    rmdir(dir);
    putpixel(1, 100, COLOR(250, 250, 90));
    putpixel(2, 100, COLOR(170, 80, 10));
    EXPECT_EQ(getpixel(1, 100), YELLOW);
    EXPECT_EQ(getpixel(2, 100), BROWN);
}

// A paint after a palette change, even one for a small drawing made before
// the change's own repaint, shows the whole window in the new palette.
TEST_F(DosDisplay, APaintAfterAPaletteChangeShowsItEverywhere) {
    Stripes();
    Screen();
    const signed char white[16] = {0, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63};
    BGI__DosPaletteSetRegisters(white, 16); // no repaint asked for
    putpixel(0, 100, WHITE);
    twtest_wait_idle(window_, 5000);
    Picture p;
    twtest_screenshot(window_, nullptr, 0, &p.width, &p.height);
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    twtest_screenshot(window_, p.pixels.data(), p.pixels.size(), &p.width, &p.height);
    for (int n = 1; n < 16; ++n)
        EXPECT_EQ(StripeOn(p, n), 0xFFFFFFu) << n;
}

// However a palette change falls against the paints of another thread's
// drawing, the screen ends in the last palette.
TEST_F(DosDisplay, TheLastPaletteChangeReachesTheScreen) {
    Stripes();
    Screen();
    int stale = 0;
    for (int round = 0; round < 200; ++round) {
        std::atomic<bool> done{false};
        std::thread drawer([&] {
            for (int i = 0; !done; ++i)
                putpixel(i % 10, 100, WHITE); // a paint after each
        });
        usleep(round % 7 * 50);
        setpalette(RED, round % 2 ? 62 : 4);
        done = true;
        drawer.join();
        twtest_wait_idle(window_, 5000);
        Picture p;
        twtest_screenshot(window_, nullptr, 0, &p.width, &p.height);
        p.pixels.resize(static_cast<size_t>(p.width) * p.height);
        twtest_screenshot(window_, p.pixels.data(), p.pixels.size(), &p.width, &p.height);
        if (StripeOn(p, RED) != (round % 2 ? 0x55FFFFu : kEga[RED])) ++stale;
    }
    EXPECT_EQ(stale, 0);
}

// Palettes change while another thread draws: every picture of the screen
// shows one palette whole.
TEST_F(DosDisplay, APaletteChangeWhileDrawingNeverTears) {
    Stripes();
    Screen();
    std::atomic<bool> done{false};
    std::thread drawer([&] {
        for (int i = 0; !done; ++i) {
            setfillstyle(SOLID_FILL, 1 + i % 15);
            bar(10 * (1 + i % 15), 0, 10 * (1 + i % 15) + 9, 19);
        }
    });
    std::thread changer([&] {
        palettetype a = {16, {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}};
        palettetype b = {16, {0, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63}};
        for (int round = 0; !done; ++round) {
            setallpalette(round % 2 ? &b : &a);
            usleep(300);
        }
    });
    Picture p;
    twtest_screenshot(window_, nullptr, 0, &p.width, &p.height);
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    int torn = 0;
    for (int shot = 0; shot < 300; ++shot) {
        twtest_screenshot(window_, p.pixels.data(), p.pixels.size(), &p.width, &p.height);
        const bool all_white = StripeOn(p, 1) == 0xFFFFFF;
        for (int n = 1; n < 15; ++n)
            if (StripeOn(p, n) != (all_white ? 0xFFFFFF : kEga[n])) {
                ++torn;
                break;
            }
    }
    done = true;
    drawer.join();
    changer.join();
    EXPECT_EQ(torn, 0);
}

// The pixels a drawing lights on a fresh window of either display.
std::set<std::pair<int, int>> Lit(bool dos, const std::function<void()>& draw) {
    set_dos_display(dos);
    const int window = initwindow(80, 60, "figure", 0, 0, false, false);
    draw();
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (getpixel(x, y) != BLACK) lit.insert({x, y});
    closegraph(window);
    return lit;
}

// Each figure lights on the DOS display what it lights on the Windows
// display and the pixels Turbo C drew more: end points, the bar's last
// column and row.
TEST_F(NoWindow, TurboCGeometryAgainstTheWindowsDisplays) {
    const std::vector<std::pair<int, int>> bar_more = [] {
        std::vector<std::pair<int, int>> v;
        for (int y = 10; y <= 20; ++y)
            v.push_back({30, y});
        for (int x = 10; x < 30; ++x)
            v.push_back({x, 20});
        return v;
    }();
    // A viewport's right column and bottom row, Turbo C's, clip nothing.
    const std::vector<std::pair<int, int>> viewport_more = [] {
        std::vector<std::pair<int, int>> v;
        for (int y = 10; y <= 20; ++y)
            v.push_back({30, y});
        for (int x = 10; x < 30; ++x)
            v.push_back({x, 20});
        return v;
    }();
    const std::vector<std::pair<int, int>> edges_more = [] {
        std::vector<std::pair<int, int>> v;
        for (int y = 0; y < 60; ++y)
            v.push_back({79, y});
        for (int x = 0; x < 79; ++x)
            v.push_back({x, 59});
        return v;
    }();
    const struct {
        const char* what;
        std::function<void()> draw;
        std::vector<std::pair<int, int>> more; // lit on the DOS display only
    } cases[] = {
        {"line", [] { line(10, 10, 30, 10); }, {{30, 10}}},
        {"line up", [] { line(10, 30, 10, 10); }, {{10, 10}}},
        {"slanted line", [] { line(10, 10, 30, 20); }, {{30, 20}}},
        {"one-point line", [] { line(5, 5, 5, 5); }, {}},
        {"lineto",
         [] {
             moveto(10, 10);
             lineto(30, 25);
         },
         {{30, 25}}},
        {"linerel",
         [] {
             moveto(10, 10);
             linerel(-5, 20);
         },
         {{5, 30}}},
        {"dashed line",
         [] {
             setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
             line(10, 10, 20, 10);
         },
         {{20, 10}}},
        {"rectangle", [] { rectangle(10, 10, 30, 20); }, {}},
        {"open drawpoly",
         [] {
             int p[] = {10, 10, 40, 10, 40, 40};
             drawpoly(3, p);
         },
         {{40, 40}}},
        {"closed drawpoly",
         [] {
             int p[] = {10, 10, 40, 10, 40, 40, 10, 10};
             drawpoly(4, p);
         },
         {}},
        {"bar",
         [] {
             setfillstyle(SOLID_FILL, WHITE);
             bar(30, 20, 10, 10);
         },
         bar_more},
        {"bar3d", [] { bar3d(10, 20, 30, 40, 5, 1); }, {}},
        {"rectangle on a viewport's edges",
         [] {
             setviewport(10, 10, 30, 20, 1);
             rectangle(0, 0, 20, 10);
             rectangle(0, 0, 21, 11);
             setviewport(0, 0, 80, 60, 0);
         },
         viewport_more},
        {"frame in a whole-screen viewport",
         [] {
             setviewport(0, 0, getmaxx(), getmaxy(), 1);
             rectangle(0, 0, getmaxx(), getmaxy());
             setviewport(0, 0, 80, 60, 0);
         },
         edges_more},
    };
    for (const auto& c : cases) {
        const auto windows = Lit(false, c.draw);
        auto dos = Lit(true, c.draw);
        for (const auto& p : c.more)
            EXPECT_EQ(dos.erase(p), 1u) << c.what << ": " << p.first << ", " << p.second;
        EXPECT_EQ(dos, windows) << c.what;
    }
    set_dos_display(false);
}

// Thick lines are three one-pixel lines side by side, ends included and no
// caps beyond; a thick rectangle has square corners; drawn twice in XOR
// mode, both leave nothing.
TEST_F(NoWindow, ThickLinesAsTurboCDrewThem) {
    const auto thick = [](void (*draw)()) {
        return Lit(true, [draw] {
            setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
            draw();
        });
    };
    const auto across = thick([] { line(10, 20, 40, 20); });
    EXPECT_EQ(across.size(), 31u * 3);
    EXPECT_TRUE(across.count({10, 19}) && across.count({40, 21}));
    EXPECT_FALSE(across.count({9, 20}) || across.count({41, 20}));
    const auto steep = thick([] { line(20, 10, 25, 40); });
    EXPECT_EQ(steep.size(), 31u * 3);
    const auto box = thick([] { rectangle(10, 10, 40, 30); });
    EXPECT_EQ(box.size(), 33u * 23 - 27u * 17);
    EXPECT_TRUE(box.count({9, 9}) && box.count({41, 31}));
    for (void (*draw)() : {+[] { line(10, 20, 40, 25); }, +[] { rectangle(10, 10, 40, 30); },
                           +[] {
                               int p[] = {10, 10, 40, 12, 20, 40};
                               drawpoly(3, p);
                           }}) {
        const auto twice = Lit(true, [draw] {
            setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
            setwritemode(XOR_PUT);
            draw();
            draw();
        });
        EXPECT_TRUE(twice.empty()) << twice.size();
    }
    set_dos_display(false);
}

// Turbo C's line style applies to straight lines only: curves and pie
// outlines are drawn solid on the DOS display, dashed on the Windows one.
TEST_F(NoWindow, CurvesIgnoreTheLineStyleOnTheDosDisplay) {
    for (void (*curve)() :
         {+[] { circle(40, 30, 20); }, +[] { arc(40, 30, 0, 270, 20); },
          +[] { ellipse(40, 30, 0, 360, 30, 15); }, +[] { pieslice(40, 30, 30, 300, 20); }}) {
        const auto styled = [curve](bool dos, int style) {
            return Lit(dos, [curve, style] {
                setfillstyle(EMPTY_FILL, BLACK);
                setlinestyle(style, 0, NORM_WIDTH);
                curve();
            });
        };
        EXPECT_EQ(styled(true, DASHED_LINE), styled(true, SOLID_LINE));
        EXPECT_LT(styled(false, DASHED_LINE).size(), styled(false, SOLID_LINE).size());
    }
    set_dos_display(false);
}

// CGA and MCGA modes show colours 1 to 3 in their CGA palette, with
// getmaxcolor 3 (1 in the two-colour modes); graphdefaults keeps it, and
// the other numbers keep the EGA colours.
TEST_F(NoWindow, CgaModesShowTheirPalettes) {
    const struct {
        int driver, mode, max;
        COLORREF shown[4]; // numbers 1, 2, 3 and 11
    } cases[] = {
        {CGA, CGAC0, 3, {0x55FF55, 0x5555FF, 0x55FFFF, 0xFFFF55}},
        {CGA, CGAC1, 3, {0xFFFF55, 0xFF55FF, 0xFFFFFF, 0xFFFF55}},
        {CGA, CGAC2, 3, {0x00AA00, 0x0000AA, 0x0055AA, 0xFFFF55}},
        {MCGA, MCGAC3, 3, {0xAAAA00, 0xAA00AA, 0xAAAAAA, 0xFFFF55}},
        {CGA, CGAHI, 1, {0xFFFFFF, 0x00AA00, 0xAAAA00, 0xFFFF55}},
        {VGA, VGAHI, 15, {0xAA0000, 0x00AA00, 0xAAAA00, 0xFFFF55}},
    };
    set_dos_display(true);
    for (const auto& c : cases) {
        int driver = c.driver, mode = c.mode;
        initgraph(&driver, &mode, "");
        graphdefaults();
        EXPECT_EQ(getmaxcolor(), c.max) << c.driver << " " << c.mode;
        const int numbers[4] = {1, 2, 3, 11};
        for (int i = 0; i < 4; ++i) {
            setfillstyle(SOLID_FILL, numbers[i]);
            bar(10 * i, 0, 10 * i + 9, 9);
        }
        window_ = getcurrentwindow();
        const Picture p = Screen();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(At(p, 10 * i + 5, 5), c.shown[i]) << c.driver << " " << c.mode << " " << i;
        closegraph();
    }
    window_ = -1;
    set_dos_display(false);
    int driver = CGA, mode = CGAC1;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(getmaxcolor(), 15) << "the Windows display";
    closegraph();
}

// A chess board of bars one pixel short of their squares' edges (x to
// x + 19 for squares of 20): Turbo C's bars meet, so a flood fill stays in
// its square; the Windows display's leave gaps it leaks through.
TEST_F(NoWindow, FloodFillStaysInAChessSquare) {
    const auto filled = [](bool dos) {
        set_dos_display(dos);
        const int window = initwindow(80, 60, "board", 0, 0, false, false);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                setfillstyle(SOLID_FILL, (i + j) % 2 ? BLUE : WHITE);
                bar(i * 20, j * 20, i * 20 + 19, j * 20 + 19);
            }
        setfillstyle(SOLID_FILL, RED);
        floodfill(30, 30, BLUE);
        int red = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x)
                red += getpixel(x, y) == RED;
        closegraph(window);
        return red;
    };
    EXPECT_EQ(filled(true), 400);
    EXPECT_GT(filled(false), 400);
    set_dos_display(false);
}

} // namespace
