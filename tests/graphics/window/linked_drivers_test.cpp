// Drivers and fonts linked into a program or installed from files.
#include <gtest/gtest.h>

#include "window_test_support.h"

namespace {

// Checks the numbers answered when drivers and fonts are registered or installed by name, and that
// such a driver number can be handed to initgraph. A null driver, or a driver offered as a font,
// yields an error code instead.
TEST(LinkedDrivers, RegisteringAnswersTheBuiltInNumbers) {
    EXPECT_EQ(registerbgidriver(EGAVGA_driver), VGA);
    EXPECT_EQ(registerbgidriver(CGA_driver), CGA);
    EXPECT_EQ(registerbgidriver(Herc_driver), HERCMONO);
    EXPECT_EQ(registerbgidriver(nullptr), grInvalidDriver);
    EXPECT_EQ(registerbgifont(triplex_font), TRIPLEX_FONT);
    EXPECT_EQ(registerbgifont(small_font), SMALL_FONT);
    EXPECT_EQ(registerbgifont(sansserif_font), SANS_SERIF_FONT);
    EXPECT_EQ(registerbgifont(gothic_font), GOTHIC_FONT);
    EXPECT_EQ(registerbgifont(EGAVGA_driver), grInvalidFont);
}

TEST(LinkedDrivers, FontFilesNameTheirBuiltInFont) {
    // Folder, extension and letter case do not matter: "c:\\tc\\bgi\\goth.chr" is matched by
    // "goth". Unknown, empty and null names give DEFAULT_FONT.
    struct Case {
        const char* file;
        int font;
    } cases[] = {{"LITT.CHR", SMALL_FONT},
                 {"c:\\tc\\bgi\\goth.chr", GOTHIC_FONT},
                 {"/usr/share/fonts/Trip.chr", TRIPLEX_FONT},
                 {"EURO", EUROPEAN_FONT},
                 {"mine.chr", DEFAULT_FONT},
                 {"", DEFAULT_FONT},
                 {nullptr, DEFAULT_FONT}};
    for (const Case& c : cases)
        EXPECT_EQ(installuserfont(c.file), c.font) << (c.file ? c.file : "(null)");
}

TEST(LinkedDrivers, ARegisteredDriverOpensItsMode) {
    twtest_use_headless();
    // The answer is VGA, and VGAHI makes the window 640 by 480, so the largest coordinates are 639
    // and 479.
    int driver = registerbgidriver(EGAVGA_driver), mode = VGAHI;
    initgraph(&driver, &mode, "C:\\TC\\BGI");
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    closegraph(ALL_WINDOWS);
    driver = installuserdriver("SVGA256", nullptr);
    mode = VGAHI;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), grOk);
    closegraph(ALL_WINDOWS);
}

} // namespace
