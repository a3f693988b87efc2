// With no font installed at all, text fails soft: fonts are still made, text
// measures its cell and draws nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <string>

#include "memory_page.h"

namespace {

void draw_without_fonts() {
    // Must run before anything in this process touches fontconfig.
    const std::string conf =
        std::filesystem::absolute("tw_no_fonts." + std::to_string(::getpid()) + ".conf");
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", conf.c_str(), 1);
    bool ok = true;
    {
        MemoryPage page(100, 40);
        HFONT f = CreateFontA(20, 0, 900, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        SelectObject(page.dc(), f);
        SIZE sz{-1, -1};
        GetTextExtentPoint32A(page.dc(), "abc", 3, &sz);
        const bool drawn = TextOutA(page.dc(), 10, 10, "abc", 3);
        ok = f && drawn && sz.cx == 0 && sz.cy == 20 && page.touched().empty();
        if (!ok)
            std::fprintf(stderr, "font %p drawn %d extent %d x %d\n", (void*)f, drawn, sz.cx,
                         sz.cy);
        SelectObject(page.dc(), GetStockObject(SYSTEM_FONT));
        DeleteObject(f);
    }
    std::remove(conf.c_str());
    std::exit(ok ? 0 : 1);
}

TEST(NoFontsDeathTest, TextFailsSoft) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process
    // Said once, naming the face and its stand-in.
    EXPECT_EXIT(draw_without_fonts(), ::testing::ExitedWithCode(0),
                "tarnwick: font \"Arial\" \\(here \"Liberation Sans\"\\) is not installed, nor is "
                "any other font: text is measured but not drawn\n$");
}

} // namespace
