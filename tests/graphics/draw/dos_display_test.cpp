// The DOS display: pages of colour numbers shown through a live 16-colour
// palette, and the palette calls recolouring what is already drawn.
#include "draw_window.h"

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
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
    };
    for (const auto& c : cases) {
        graphdefaults();
        cleardevice();
        Stripes();
        c.calls(c.palette);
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

} // namespace
