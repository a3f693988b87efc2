// Figures with absurd radii, lengths and thicknesses draw what their
// geometry puts on the 160 x 120 page, and nothing else.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "draw_window.h"

namespace {

// At 1e9, kR leaves room for sums such as 60 + kR, and even 2 * kR, to fit in an int.
constexpr int kMax = INT_MAX, kMin = INT_MIN, kR = 1000000000;

// One figure and its expected page. The test runs draw on a cleared page with default settings, so
// a case sets only the styles it needs, then calls want for each pixel.
struct ResultCase {
    const char* what;
    std::function<void()> draw;
    // The BGI colour pixel (x, y) must have, or -1 where it does not matter.
    std::function<int(int, int)> want;
};

using AbsurdResults = DrawWindow;

TEST_F(AbsurdResults, FiguresDrawWhatTheirGeometrySays) {
    auto nothing = [](int, int) -> int { return BLACK; };
    const ResultCase cases[] = {
        {"a circle of radius 2e9 far away", [] { circle(kMax - 5, kMax - 5, 2000000000); },
         nothing},
        {"the page inside a circle of radius 1e9", [] { circle(80, 60, kR); }, nothing},
        {"the page inside a thick arc of radius 1e9",
         [] {
             setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
             arc(80, 60, 0, 359, kR);
         },
         nothing},
        {"the page inside a disc of radius 1e9",
         [] {
             setfillstyle(SOLID_FILL, RED);
             fillellipse(80, 60, kR, kR);
         },
         [](int, int) { return RED; }},
        {"a disc of radius 1e9 whose top is row 60",
         [] {
             setfillstyle(SOLID_FILL, RED);
             // The top lies at row (60 + kR) - kR = 60. At 80 columns from the centre the edge has
             // dropped only 80 * 80 / 2e9 = 0.0000032 pixels, so the outline looks like a straight
             // line along row 60.
             fillellipse(80, 60 + kR, kR, kR);
         },
         [](int, int y) -> int { return y < 60    ? BLACK
                                        : y == 60 ? WHITE
                                                  : RED; }},
        {"a quarter pie of radius 1e9",
         [] {
             setfillstyle(SOLID_FILL, RED);
             pieslice(80, 60, 0, 90, kR);
         },
         [](int x, int y) -> int {
             // Angles 0 to 90 cover the quarter right of and above the centre, since y grows
             // downwards. The arc itself is far off the page.
             if (x > 80 && y < 60) return RED;
             return x < 80 || y > 60 ? BLACK : -1; // the radii
         }},
        {"a thick line across the page",
         [] {
             setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
             // The length, kMax - kMin = 4294967295, does not fit in an int.
             line(kMin, 60, kMax, 60);
         },
         [](int, int y) { return y >= 59 && y <= 61 ? WHITE : BLACK; }},
        {"a diagonal 41 pixels wide from corner to corner of the int range",
         [] {
             setlinestyle(SOLID_LINE, 0, 41);
             line(kMin, kMin, kMax, kMax);
         },
         [](int x, int y) -> int {
             const double d = std::abs(x - y) / std::sqrt(2.0); // from the centre line
             // Half of 41 is 20.5, so distances from 20 to 21 are left open for rounding. On row
             // 0, x = 28 (19.8) must be white, x = 29 (20.5) may be either and x = 30 (21.2) must
             // be black.
             return d < 20 ? WHITE : d > 21 ? BLACK : -1;
         }},
        {"a thick rectangle round the int range",
         [] {
             setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
             rectangle(kMin, kMin, kMax, kMax);
         },
         nothing},
        {"a bar3d of depth INT_MAX",
         [] {
             setfillstyle(SOLID_FILL, RED);
             // The receding corner's x, 60 + kMax, is beyond the int range.
             bar3d(20, 20, 60, 60, kMax, 1);
         },
         [](int x, int y) -> int {
             if (x > 20 && x < 60 && y > 20 && y < 60) return RED;
             // Only the front face's left and right sides are checked; rows 20 and 60 between them
             // fall through to -1.
             if ((x == 20 || x == 60) && y >= 20 && y <= 60) return WHITE;
             return x < 20 || y > 60 ? BLACK : -1; // the receding edges
         }},
        {"text far away",
         [] {
             outtextxy(kMax, kMax, const_cast<char*>("Hello"));
             outtextxy(kMin, 10, const_cast<char*>("Hello"));
             settextstyle(TRIPLEX_FONT, HORIZ_DIR, 10);
             outtextxy(kMax - 3, kMin + 3, const_cast<char*>("Hello"));
         },
         nothing},
        {"a polygon round the int range, filled",
         [] {
             static int box[] = {kMin, kMin, kMax, kMin, kMax, kMax, kMin, kMax};
             setfillstyle(SOLID_FILL, RED);
             fillpoly(4, box);
         },
         [](int, int) { return RED; }},
    };
    for (const ResultCase& c : cases) {
        // Undoes the line, fill and text styles of the case before, so the order of the cases does
        // not matter.
        graphdefaults();
        cleardevice();
        c.draw();
        int wrong = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int want = c.want(x, y);
                // A want of -1 skips the pixel. wrong++ runs only on a mismatch, so the first
                // one's position is kept and each case reports once.
                if (want >= 0 && getpixel(x, y) != want && wrong++ == 0) first_x = x, first_y = y;
            }
        EXPECT_EQ(wrong, 0) << c.what << ", first at " << first_x << "," << first_y;
    }
}

} // namespace

namespace {

// Text sizes beyond the table use its largest; user factors of INT_MAX
// give a font no smaller, and drawing with it finishes.
TEST_F(AbsurdResults, HugeTextSizes) {
    char text[] = "Wg";
    // Size 109 is the size table's last cell for this font (11 + 109 = 120).
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 109);
    // Despite their names, these hold the measurements at size 109, the reference for the checks
    // below.
    const int h10 = textheight(text), w10 = textwidth(text);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, kMax);
    EXPECT_EQ(textheight(text), h10);
    EXPECT_EQ(textwidth(text), w10);
    // USER_CHAR_SIZE makes the factors of setusercharsize apply.
    settextstyle(TRIPLEX_FONT, VERT_DIR, USER_CHAR_SIZE);
    setusercharsize(kMax, 1, kMax, 1);
    EXPECT_GE(textheight(text), h10);
    outtextxy(0, 0, text);
    outtextxy(kMin, kMax, text);
    // kMin / -1 overflows an int and 1 / 0 has no value; the drawing after it only has to finish.
    setusercharsize(kMin, -1, 1, 0);
    outtextxy(10, 10, text);
    graphdefaults();
    // Shows that the window still draws and reads back after the extreme text calls.
    putpixel(5, 5, YELLOW);
    EXPECT_EQ(getpixel(5, 5), YELLOW);
}

} // namespace
