// The screen palette and the format changes.
#include "dib_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenPalette, ATrueColourScreenHasOneEntry) {
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_EQ(PalEntriesOnDevice(screen), 1); // 2^(32 mod 32)
    // The screen's context measures the screen.
    EXPECT_GT(GetDeviceCaps(screen, HORZRES), 0);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), GetSystemMetrics(SM_CYSCREEN));
    ReleaseDC(nullptr, screen);
    HPALETTE a = GetSystemPalette(), b = GetSystemPalette();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b); // a new palette each call, the caller's
    PALETTEENTRY e[2];
    // Two entries are requested but the return value is 1, the number the palette really has.
    EXPECT_EQ(GetPaletteEntries(a, 0, 2, e), 1u);
    DeleteObject(a);
    DeleteObject(b);
}

// RLE8 goes only with 8 bits and RLE4 only with 4. A bit count of 0 keeps the source's, so {four,
// 0, BI_RLE8} asks for RLE8 at 4 bits and fails. The other refusals are an unsupported depth of
// 16, the unknown compression 7 and a null block.
TEST(ChangeDibFormat, RefusedRequests) {
    HDIB rgb = MakePatternDib(4, 4, 24), four = MakePatternDib(4, 4, 4);
    struct Case {
        HDIB dib;
        unsigned short bits;
        unsigned long compression;
    } cases[] = {
        {rgb, 8, BI_RGB},   {rgb, 0, BI_RGB},   {rgb, 24, BI_RGB}, // no colour table
        {four, 0, BI_RLE8}, {four, 8, BI_RLE4}, {four, 16, BI_RGB},   {four, 24, BI_RLE8},
        {four, 1, BI_RLE4}, {four, 4, 7},       {nullptr, 8, BI_RGB},
    };
    // Counted after both sources exist, so they appear on both sides of the comparison and only
    // objects left by refused calls would show.
    LiveObjects before;
    for (const Case& c : cases)
        EXPECT_EQ(ChangeDIBFormat(c.dib, c.bits, c.compression), nullptr)
            << c.bits << " " << c.compression;
    EXPECT_EQ(LiveObjects(), before);
    DestroyDIB(rgb);
    DestroyDIB(four);
}

TEST(ChangeDibFormat, KeepsThePictureInEveryAcceptedFormat) {
    struct Case {
        int from;
        unsigned short bits;
        unsigned long compression;
        WORD bit_count;
    } cases[] = {
        {8, 0, BI_RLE8, 8}, {8, 0, BI_RGB, 8}, {8, 24, BI_RGB, 24}, {4, 0, BI_RLE4, 4},
        {4, 8, BI_RLE8, 8}, {1, 8, BI_RGB, 8}, {4, 4, BI_RGB, 4},
    };
    for (const Case& c : cases) {
        // A width of 37 leaves padding in the rows at each depth used: 37 bytes become 40 at 8
        // bits, and 18.5 become 20 at 4 bits. A conversion that mixes up row length and width
        // would shift the picture.
        HDIB dib = MakePatternDib(37, 9, c.from);
        LiveObjects before;
        HDIB changed = ChangeDIBFormat(dib, c.bits, c.compression);
        ASSERT_NE(changed, nullptr) << c.from << " " << c.bits << " " << c.compression;
        {
            // The inner scope unlocks the block before it is converted and destroyed.
            Locked l(changed);
            EXPECT_EQ(l.info()->biBitCount, c.bit_count);
            EXPECT_EQ(l.info()->biCompression, c.compression);
            EXPECT_GT(l.info()->biSizeImage, 0u);
        }
        EXPECT_EQ(DibPixels(changed), DibPixels(dib)) << c.from << " " << c.compression;
        DestroyDIB(changed);
        // The source is still alive here and was counted in before, so the counts match once the
        // changed block is gone.
        EXPECT_EQ(LiveObjects(), before);
        DestroyDIB(dib);
    }
}

TEST(ChangeDibFormat, RleOfUniformRowsIsShort) {
    HDIB dib = CreateDIB(200, 10, 8); // every pixel index 0
    HDIB rle = ChangeDIBFormat(dib, 0, BI_RLE8);
    ASSERT_NE(rle, nullptr);
    {
        Locked l(rle);
        // A row of 200 equal pixels fits one run of 2 bytes, as a run holds up to 255, plus 2
        // bytes for the end of line. Ten rows make 40, and the end of bitmap adds 2.
        EXPECT_LE(l.info()->biSizeImage, 10u * 4 + 2);
    }
    EXPECT_EQ(DibPixels(rle), DibPixels(dib));
    DestroyDIB(rle);
    DestroyDIB(dib);
}

// Unlike ChangeDIBFormat, which accepts 0 bits with BI_RGB and keeps the block's depth, the bitmap
// version refuses that pair. It also refuses 16 and 32 bits, RLE at a depth that does not match,
// and an unknown compression.
TEST(ChangeBitmapFormat, RefusedRequestsAndConversions) {
    HDIB src = MakePatternDib(20, 6, 4);
    HPALETTE pal = CreateDIBPalette(src);
    // The bitmap is made with the same palette that the conversions below receive, which is what
    // lets the picture come back exactly.
    HBITMAP bm = DIBToBitmap(src, pal);
    ASSERT_NE(bm, nullptr);
    const struct {
        unsigned short bits;
        unsigned long compression;
    } refused[] = {{0, BI_RGB}, {16, BI_RGB}, {32, BI_RGB}, {1, BI_RLE8}, {24, BI_RLE4}, {8, 9}};
    for (const auto& r : refused)
        EXPECT_EQ(ChangeBitmapFormat(bm, r.bits, r.compression, pal), nullptr)
            << r.bits << " " << r.compression;
    EXPECT_EQ(ChangeBitmapFormat(nullptr, 8, BI_RGB, pal), nullptr);

    // With the picture's palette every colour is kept; 0 bits with RLE4
    // means 4 bits.
    for (unsigned long compression : {BI_RGB, BI_RLE4}) {
        HDIB dib = ChangeBitmapFormat(bm, compression == BI_RLE4 ? 0 : 4, compression, pal);
        ASSERT_NE(dib, nullptr);
        {
            Locked l(dib);
            EXPECT_EQ(l.info()->biBitCount, 4);
            EXPECT_EQ(l.info()->biCompression, compression);
        }
        EXPECT_EQ(DibPixels(dib), DibPixels(src)) << compression;
        DestroyDIB(dib);
    }
    // Without a palette it converts too, to the screen's colours.
    HDIB plain = ChangeBitmapFormat(bm, 8, BI_RLE8, nullptr);
    ASSERT_NE(plain, nullptr);
    // Only the pixel count is checked, since the colours may differ from the source when no
    // palette is given.
    EXPECT_EQ(DibPixels(plain).size(), 20u * 6);
    DestroyDIB(plain);
    DeleteObject(bm);
    DeleteObject(pal);
    DestroyDIB(src);
}

} // namespace
