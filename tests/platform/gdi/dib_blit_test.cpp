// StretchDIBits and TwGetPixelRows: caller memory to and from a context.
#include "page.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A negative height marks rows stored top down, a positive one bottom up. No colour table is
// described, so this suits 24 and 32 bits only.
BITMAPINFO header_for(int w, int h, int bpp) {
    BITMAPINFO i{};
    i.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    i.bmiHeader.biWidth = w;
    i.bmiHeader.biHeight = h;
    i.bmiHeader.biPlanes = 1;
    i.bmiHeader.biBitCount = static_cast<WORD>(bpp);
    i.bmiHeader.biCompression = BI_RGB;
    return i;
}

TEST(StretchDIBits, TopDown32BitRowsCombineInPlaceAndClip) {
    Page page(8, 6);
    page.clear(RGB(0x10, 0x20, 0x30));
    const uint32_t bits[2 * 3] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006};
    BITMAPINFO info = header_for(2, -3, 32);
    // The origin moves the picture to columns 1 to 2 and rows 1 to 3. The clip ends after row 2,
    // so the third row is lost.
    SetViewportOrgEx(page.dc, 1, 1, nullptr);
    HRGN clip = CreateRectRgn(0, 0, 8, 3); // device rows 0..2
    SelectClipRgn(page.dc, clip);
    // The result counts the scan lines taken from the DIB, so it is 3 although one was clipped.
    EXPECT_EQ(
        StretchDIBits(page.dc, 0, 0, 2, 3, 0, 0, 2, 3, bits, &info, DIB_RGB_COLORS, SRCINVERT), 3);
    EXPECT_EQ(page.bits()[1 * 8 + 1], 0x102030u ^ 1);
    // Device (2, 2) is picture pixel (1, 1), the fourth value in the array.
    EXPECT_EQ(page.bits()[2 * 8 + 2], 0x102030u ^ 4);
    EXPECT_EQ(page.bits()[3 * 8 + 1], 0x102030u); // clipped away
    EXPECT_EQ(page.bits()[1 * 8 + 3], 0x102030u);
    DeleteObject(clip);
}

TEST(StretchDIBits, OtherLayoutsAreDecodedAndStretched) {
    Page page(8, 8);
    page.clear(0);
    // A bottom-up 24-bit 2 x 2 DIB: its first row is the picture's bottom.
    const uint8_t bits[2 * 8] = {0, 0,    0xFF, 0xFF, 0,    0,    0, 0,  // red, blue
                                 0, 0xFF, 0,    0xFF, 0xFF, 0xFF, 0, 0}; // green, white
    // Two 3-byte pixels take 6 bytes and rows are padded to a multiple of 4, so each has 8. The
    // bytes run blue, green, red.
    BITMAPINFO info = header_for(2, 2, 24);
    EXPECT_EQ(StretchDIBits(page.dc, 0, 0, 4, 4, 0, 0, 2, 2, bits, &info, DIB_RGB_COLORS, SRCCOPY),
              2);
    EXPECT_EQ(page.at(0, 0), RGB(0, 0xFF, 0));
    EXPECT_EQ(page.at(3, 1), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(page.at(1, 3), RGB(0xFF, 0, 0));
    EXPECT_EQ(page.at(2, 2), RGB(0, 0, 0xFF));
    EXPECT_EQ(page.at(4, 4), 0u);
}

TEST(TwGetPixelRows, ReadsThroughTheOriginWithZerosOffTheSurface) {
    Page page(4, 4);
    page.clear(RGB(1, 2, 3));
    SetViewportOrgEx(page.dc, 2, 2, nullptr);
    // The filler shows that pixels off the surface are written as zero and not merely skipped.
    std::vector<uint32_t> out(3 * 3, 0xDEADBEEF);
    // The 3 x 3 block covers device positions 2 to 4 on a page ending at 3. So out[4] at (3, 3) is
    // inside, while out[2] and out[6] fall outside.
    ASSERT_TRUE(TwGetPixelRows(page.dc, 0, 0, 3, 3, out.data(), 3 * 4));
    EXPECT_EQ(out[0], 0x010203u);
    EXPECT_EQ(out[4], 0x010203u);
    EXPECT_EQ(out[2], 0u);
    EXPECT_EQ(out[6], 0u);
    EXPECT_FALSE(TwGetPixelRows(page.dc, 0, 0, 3, 3, out.data(), 8)); // rows too short
}

} // namespace
