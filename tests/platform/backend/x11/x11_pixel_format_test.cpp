// Pixels of the X11 backend's screens in the layouts of other visuals
// (no display needed).
#include "backend/x11/pixel_format.h"
#include "raster/vector_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using tw::x11::PixelFormat;

namespace {

// Checks the conversion of 0x00RRGGBB pixels into the byte layouts of different X visuals, each
// described to PixelFormat::set by depth, bits per pixel, channel masks and byte order. Short rows
// are compared with bytes written out by hand. Long rows are compared with pixel(), once with the
// generic loops and once with the fastest, and the last test checks pixel() itself. Bytes of 0xAA
// around the output reveal writes outside the row.
TEST(X11PixelFormat, RowsInEveryLayout) {
    struct Case {
        const char* name;
        // Depth counts the bits that carry colour and bpp the bits stored, so 555 has depth 15 in
        // 16 bits.
        uint8_t depth, bpp;
        uint32_t r, g, b;
        bool msb;
        std::vector<uint8_t> bytes; // of 0xFF8040 then 0x0000FF
    };
    // In 565, 0xFF8040 gives red 31, green 32 and blue 8, together 0xFC08: stored as 08 FC, or as
    // FC 08 when the high byte comes first.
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
        // Native needs both the masks and the byte order to match: "32 msb" has the same masks and
        // is still not native. The std::string makes this compare text, not pointers.
        EXPECT_EQ(f.native(), std::string(c.name) == "native");
        // The spare byte is not 0, because several rows end in 0 and an overrun writing zeros
        // would go unseen.
        std::vector<uint8_t> out(c.bytes.size() + 1, 0xAA);
        f.convert_row(row, 2, out.data());
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end() - 1), c.bytes);
        EXPECT_EQ(out.back(), 0xAA) << "wrote past the row";
    }
}

// Long rows, in every layout and with the generic and the fastest loops,
// hold each pixel's value in its bytes and nothing past the row.
TEST(X11PixelFormat, LongRowsMatchPixelByPixel) {
    struct Case {
        const char* name;
        uint8_t depth, bpp;
        uint32_t r, g, b;
        bool msb;
    };
    const Case cases[] = {
        {"565", 16, 16, 0xF800, 0x07E0, 0x001F, false},
        {"555 msb", 15, 16, 0x7C00, 0x03E0, 0x001F, true},
        {"32 bgr", 24, 32, 0x0000FF, 0x00FF00, 0xFF0000, false},
        {"32 msb", 24, 32, 0xFF0000, 0x00FF00, 0x0000FF, true},
        {"30-bit", 30, 32, 0x3FF00000, 0x000FFC00, 0x000003FF, false},
        {"packed 24 msb", 24, 24, 0xFF0000, 0x00FF00, 0x0000FF, true},
    };
    // A fixed seed gives the same row on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // 1002 of these are converted, which is no multiple of 4, 8 or 16, so loops that take that
    // many at a time also have a remainder to handle.
    std::vector<uint32_t> row(1003);
    for (uint32_t& p : row)
        p = random() & 0xFFFFFF;
    for (bool generic : {true, false}) {
        tw::raster::force_generic_paths(generic);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (generic ? " generic" : " fastest"));
            PixelFormat f;
            f.set(c.depth, c.bpp, c.r, c.g, c.b, c.msb);
            const int bytes = f.bytes_per_pixel();
            // One pixel in from an aligned start, as a rectangle's row is.
            std::vector<uint8_t> out(row.size() * bytes + 8, 0xAA);
            const size_t n = row.size() - 1;
            f.convert_row(row.data() + 1, n, out.data() + bytes);
            long wrong = 0;
            for (size_t i = 0; i < n; i++) {
                const uint32_t p = f.pixel(row[i + 1]);
                for (int k = 0; k < bytes; k++) {
                    // With three bytes per pixel the shifts are 16, 8, 0 when the high byte comes
                    // first, and 0, 8, 16 otherwise.
                    const int shift = 8 * (c.msb ? bytes - 1 - k : k);
                    // Mismatches are counted so that a broken layout gives one failure rather than
                    // one for each byte.
                    wrong += out[bytes * (i + 1) + k] != static_cast<uint8_t>(p >> shift);
                }
            }
            EXPECT_EQ(wrong, 0);
            for (int k = 0; k < bytes; k++)
                EXPECT_EQ(out[k], 0xAA) << "wrote before the row";
            for (size_t k = bytes * (n + 1); k < out.size(); k++)
                EXPECT_EQ(out[k], 0xAA) << "wrote past the row";
        }
    }
    // The switch outlives this test, so it is put back for the others. The checks above are
    // EXPECTs, which do not leave the test early, so this line is reached when they fail.
    tw::raster::force_generic_paths(false);
}

TEST(X11PixelFormat, ColoursKeepTheTopBitsOfEachChannel) {
    PixelFormat f;
    f.set(16, 16, 0xF800, 0x07E0, 0x001F, false);
    EXPECT_EQ(f.pixel(0xFFFFFF), 0xFFFFu);
    EXPECT_EQ(f.pixel(0x000000), 0x0000u);
    // The largest values that vanish: 7 >> 3 and 3 >> 2 are both 0. Channels are cut off, not
    // rounded; rounding would turn red 7 into 1.
    EXPECT_EQ(f.pixel(0x070307), 0x0000u);
    // One step higher each channel becomes 1: 1 << 11, 1 << 5 and 1 add up to 0x0821.
    EXPECT_EQ(f.pixel(0x080408), 0x0821u);
}

} // namespace
