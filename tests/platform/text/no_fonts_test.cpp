// With no font installed at all, text falls back to the built-in face:
// fonts are still made, text measures and draws in cells of the size asked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "memory_page.h"

namespace {

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
void draw_without_fonts() {
    // Must run before anything in this process touches fontconfig.
    const std::string conf =
        std::filesystem::absolute("tw_no_fonts." + std::to_string(::getpid()) + ".conf");
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    bool ok = true;
    auto check = [&](bool good, const char* what) {
        if (!good) std::fprintf(stderr, "failed: %s\n", what);
        ok = ok && good;
    };
    {
        // 20 high: cells of 15 x 20 (the face's 6 x 8 proportions).
        MemoryPage page(100, 40);
        HFONT f = CreateFontA(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SelectObject(page.dc(), f);
        SIZE sz{-1, -1};
        GetTextExtentPoint32A(page.dc(), "abc", 3, &sz);
        check(f && sz.cx == 45 && sz.cy == 20, "extent of three cells");
        check(TextOutA(page.dc(), 10, 10, "abc", 3), "TextOutA");
        check(page.touched() == InkBox{10, 10, 55, 30}, "opaque cells where asked");
        const InkBox ink = page.box_of(0x000000);
        check(!ink.empty() && ink.left >= 10 && ink.right <= 55 && ink.top >= 10 &&
                  ink.bottom <= 30,
              "glyphs inside their cells");
        SelectObject(page.dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    }
    {
        // At its own size (6 x 8) a glyph is its rows, one pixel per unit.
        MemoryPage page(6, 8);
        HFONT f = CreateFontA(8, 6, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SelectObject(page.dc(), f);
        TextOutA(page.dc(), 0, 0, "R", 1);
        const char* rows[] = {"####..", "#...#.", "#...#.", "####..",
                              "#.#...", "#..#..", "#...#.", "......"};
        std::string seen;
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 6; x++)
                seen += page.at(x, y) == 0x000000 ? '#' : '.';
            seen += '\n';
        }
        std::string want;
        for (const char* r : rows)
            want += std::string(r) + "\n";
        check(seen == want, ("R at 6 x 8:\n" + seen).c_str());
        SelectObject(page.dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    }
    std::remove(conf.c_str());
    std::exit(ok ? 0 : 1);
}

TEST(NoFontsDeathTest, TextFallsBackToTheBuiltInFace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process
    // Said once, naming the first face that text needed and its stand-in.
    EXPECT_EXIT(draw_without_fonts(), ::testing::ExitedWithCode(0),
                "^tarnwick: font \"Arial\" \\(here \"Liberation Sans\"\\) is not installed, nor is "
                "any other font; using the built-in fallback for all text\n$");
}
#endif

} // namespace
