// Pixels of the X11 backend's screens in the layouts of other visuals
// (no display needed).
#include "backend/x11/pixel_format.h"

#include <gtest/gtest.h>

#include <vector>

using tw::x11::PixelFormat;

namespace {

TEST(X11PixelFormat, RowsInEveryLayout) {
    struct Case {
        const char* name;
        uint8_t depth, bpp;
        uint32_t r, g, b;
        bool msb;
        std::vector<uint8_t> bytes; // of 0xFF8040 then 0x0000FF
    };
    const Case cases[] = {
        {"565", 16, 16, 0xF800, 0x07E0, 0x001F, false, {0x08, 0xFC, 0x1F, 0x00}},
        {"555", 15, 16, 0x7C00, 0x03E0, 0x001F, false, {0x08, 0x7E, 0x1F, 0x00}},
        {"565 msb", 16, 16, 0xF800, 0x07E0, 0x001F, true, {0xFC, 0x08, 0x00, 0x1F}},
        {"packed 24",
         24,
         24,
         0xFF0000,
         0x00FF00,
         0x0000FF,
         false,
         {0x40, 0x80, 0xFF, 0xFF, 0x00, 0x00}},
        {"32 msb",
         24,
         32,
         0xFF0000,
         0x00FF00,
         0x0000FF,
         true,
         {0x00, 0xFF, 0x80, 0x40, 0x00, 0x00, 0x00, 0xFF}},
        {"32 bgr",
         24,
         32,
         0x0000FF,
         0x00FF00,
         0xFF0000,
         false,
         {0xFF, 0x80, 0x40, 0x00, 0x00, 0x00, 0xFF, 0x00}},
        {"native",
         24,
         32,
         0xFF0000,
         0x00FF00,
         0x0000FF,
         false,
         {0x40, 0x80, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}},
    };
    const uint32_t row[] = {0xFF8040, 0x0000FF};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelFormat f;
        f.set(c.depth, c.bpp, c.r, c.g, c.b, c.msb);
        EXPECT_EQ(f.native(), std::string(c.name) == "native");
        std::vector<uint8_t> out(c.bytes.size() + 1, 0xAA);
        f.convert_row(row, 2, out.data());
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end() - 1), c.bytes);
        EXPECT_EQ(out.back(), 0xAA) << "wrote past the row";
    }
}

TEST(X11PixelFormat, ColoursKeepTheTopBitsOfEachChannel) {
    PixelFormat f;
    f.set(16, 16, 0xF800, 0x07E0, 0x001F, false);
    EXPECT_EQ(f.pixel(0xFFFFFF), 0xFFFFu);
    EXPECT_EQ(f.pixel(0x000000), 0x0000u);
    EXPECT_EQ(f.pixel(0x070307), 0x0000u);
    EXPECT_EQ(f.pixel(0x080408), 0x0821u);
}

} // namespace
