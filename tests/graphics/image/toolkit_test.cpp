// Header accessors, CreateDIB, palettes of DIBs, DIBs to bitmaps and back.
#include "dib_support.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Odd bit counts become a supported one: 0 gives 1, 2 gives 4, 7 gives 8 and 9 gives 24, while 32
// gives 4. The block is the 40-byte header, 4 bytes per colour and the rows padded to 4 bytes: at
// 10 x 10 and 4 bits a row is 5 bytes padded to 8, hence 40 + 64 + 80.
TEST(CreateDib, NormalisesBitCountsAndSizesTheBlock) {
    struct Case {
        unsigned long w, h;
        unsigned short bits;
        WORD bit_count, colours;
        size_t block;
    } cases[] = {
        {10, 10, 32, 4, 16, 40 + 64 + 80}, {1, 1, 0, 1, 2, 40 + 8 + 4},
        {3, 2, 24, 24, 0, 40 + 0 + 24},    {5, 1, 2, 4, 16, 40 + 64 + 4},
        {5, 1, 7, 8, 256, 40 + 1024 + 8},  {5, 2, 9, 24, 0, 40 + 2 * 16},
        {0, 0, 8, 8, 256, 40 + 1024},
    };
    for (const Case& c : cases) {
        HDIB dib = CreateDIB(c.w, c.h, c.bits);
        ASSERT_NE(dib, nullptr);
        EXPECT_EQ(GlobalSize(dib), c.block) << c.bits;
        Locked l(dib);
        EXPECT_EQ(l.info()->biSize, 40u);
        EXPECT_EQ(l.info()->biBitCount, c.bit_count);
        EXPECT_EQ(l.info()->biPlanes, 1);
        EXPECT_EQ(l.info()->biCompression, static_cast<DWORD>(BI_RGB));
        // Zero is allowed for uncompressed pixels; BitmapToDIB and AllocRoomForDIB, tested below,
        // do fill this field in.
        EXPECT_EQ(l.info()->biSizeImage, 0u);
        EXPECT_EQ(DIBWidth(l.p), c.w);
        EXPECT_EQ(DIBHeight(l.p), c.h);
        EXPECT_EQ(DIBNumColors(l.p), c.colours);
        EXPECT_EQ(FindDIBBits(l.p), l.p + 40 + 4 * c.colours);
        DestroyDIB(dib);
    }
    // Sizes a header cannot hold are refused.
    EXPECT_EQ(CreateDIB(ULONG_MAX, 1, 8), nullptr);
#if ULONG_MAX > 0xFFFFFFFFul
    // The low 32 bits of 2^40 are zero, so a check made after narrowing would see a width of 0 and
    // accept it. The shift needs a 64-bit long, hence the condition around it.
    EXPECT_EQ(CreateDIB(1ul << 40, 1, 8), nullptr);
#endif
}

// Results are 16 bits wide, which the larger cases show: 65552 is 0x10010 and reads as 16 colours,
// and 16384 colours of 4 bytes make 65536, which wraps to a table size of 0. A nonzero biClrUsed
// counts even at 24 bits, where 3 colours give a table of 12 bytes.
TEST(DibAccessors, ColourCountsTableSizesAndCoreHeaders) {
    struct Case {
        WORD bits;
        DWORD used;
        WORD colours, table;
    } cases[] = {
        {16, 0, 0, 0},      {24, 0, 0, 0},        {32, 0, 0, 0},  {8, 0, 256, 1024},
        {8, 65552, 16, 64}, {8, 16384, 16384, 0}, {24, 3, 3, 12}, {1, 0, 2, 8},
    };
    for (const Case& c : cases) {
        BITMAPINFOHEADER h{};
        h.biSize = 40;
        h.biBitCount = c.bits;
        h.biClrUsed = c.used;
        char* p = reinterpret_cast<char*>(&h);
        EXPECT_EQ(DIBNumColors(p), c.colours) << c.bits << " " << c.used;
        EXPECT_EQ(PaletteSize(p), c.table) << c.bits << " " << c.used;
    }
    // A core header: 16-bit sizes widened, 3-byte entries.
    struct {
        BITMAPCOREHEADER h;
        // 256 entries of 3 bytes, directly behind the 12-byte header, where FindDIBBits has to
        // skip them.
        char table[768];
    } core{{12, 65535, 300, 1, 8}, {}};
    char* p = reinterpret_cast<char*>(&core);
    // As a signed 16-bit number this width would be -1.
    EXPECT_EQ(DIBWidth(p), 65535u);
    EXPECT_EQ(DIBHeight(p), 300u);
    EXPECT_EQ(PaletteSize(p), 768);
    EXPECT_EQ(FindDIBBits(p), p + 12 + 768);
    // Any header size other than 40 reads as a core header.
    BITMAPINFOHEADER v5{};
    v5.biSize = 124;
    // A core header has its 16-bit width where this header keeps the low half of biWidth, so
    // 0x00030002 reads as 2.
    v5.biWidth = 0x00030002;
    EXPECT_EQ(DIBWidth(reinterpret_cast<char*>(&v5)), 2u);
}

TEST(CreateDibPalette, TakesTheTableInOrder) {
    HDIB dib = MakePatternDib(3, 3, 4);
    HPALETTE pal = CreateDIBPalette(dib);
    ASSERT_NE(pal, nullptr);
    PALETTEENTRY e[16];
    ASSERT_EQ(GetPaletteEntries(pal, 0, 16, e), 16u);
    {
        // Limits the lock to the comparison, so the block is unlocked before it is destroyed.
        Locked l(dib);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(e[i].peRed, l.table()[i].rgbRed);
            EXPECT_EQ(e[i].peGreen, l.table()[i].rgbGreen);
            EXPECT_EQ(e[i].peBlue, l.table()[i].rgbBlue);
            EXPECT_EQ(e[i].peFlags, 0);
        }
    }
    DeleteObject(pal);
    DestroyDIB(dib);

    // A core header's 3-byte entries.
    HDIB core = GlobalAlloc(GHND, 12 + 6 + 4);
    {
        Locked l(core);
        // Little-endian fields: size 12, then width, height, planes and bit count of 1 each. The
        // two colours follow as blue, green, red, so the second one, 40, 50, 60, has red 60.
        const BYTE bytes[] = {12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 10, 20, 30, 40, 50, 60};
        std::memcpy(l.p, bytes, sizeof bytes);
    }
    pal = CreateDIBPalette(core);
    ASSERT_NE(pal, nullptr);
    ASSERT_EQ(GetPaletteEntries(pal, 0, 2, e), 2u);
    EXPECT_EQ(e[1].peRed, 60);
    EXPECT_EQ(e[1].peGreen, 50);
    EXPECT_EQ(e[1].peBlue, 40);
    DeleteObject(pal);
    GlobalFree(core);

    // A 24-bit DIB has no colour table, so there is nothing to make a palette from.
    HDIB rgb = CreateDIB(2, 2, 24);
    EXPECT_EQ(CreateDIBPalette(rgb), nullptr);
    EXPECT_EQ(CreateDIBPalette(nullptr), nullptr);
    DestroyDIB(rgb);
}

TEST(DibToBitmap, ShowsThePixelsOfEveryBitCount) {
    // A width of 13 needs row padding at each of these bit counts: 2 bytes grow to 4, 7 to 8, 13
    // to 16 and 39 to 40. A wrong row length would therefore skew the rows after the first.
    for (int bits : {1, 4, 8, 24}) {
        HDIB dib = MakePatternDib(13, 5, bits);
        const std::vector<uint32_t> px = DibPixels(dib);
        // Must be fatal, since the loops index px without further checks.
        ASSERT_EQ(px.size(), 13u * 5);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 13; ++x)
                ASSERT_EQ(px[y * 13 + x], PatternColour(x, y, bits))
                    << bits << " " << x << "," << y;
        DestroyDIB(dib);
    }
    EXPECT_EQ(DIBToBitmap(nullptr, nullptr), nullptr);
}

TEST(DibToBitmap, RefusesABlockShorterThanItsHeaderSays) {
    HDIB dib = CreateDIB(64, 64, 24);
    {
        Locked l(dib);
        // The block has 64 rows of 192 bytes, 12288 in all; the header now claims 19200000, so
        // trusting it would read far past the end.
        l.info()->biHeight = 100000; // far more rows than the block holds
    }
    // Taken after the DIB exists, so the comparison covers only what the refused call might leave
    // behind.
    LiveObjects before;
    EXPECT_EQ(DIBToBitmap(dib, nullptr), nullptr);
    EXPECT_EQ(LiveObjects(), before);
    DestroyDIB(dib);
}

TEST(BitmapToDib, TrueColourBitmapBecomesTwentyFourBits) {
    HDIB src = MakePatternDib(7, 3, 24);
    HBITMAP bm = DIBToBitmap(src, nullptr);
    ASSERT_NE(bm, nullptr);
    HDIB dib = BitmapToDIB(bm, nullptr);
    ASSERT_NE(dib, nullptr);
    {
        Locked l(dib);
        EXPECT_EQ(l.info()->biBitCount, 24);
        EXPECT_EQ(l.info()->biCompression, static_cast<DWORD>(BI_RGB));
        EXPECT_EQ(l.info()->biSizeImage, 24u * 3); // rows of 21 bytes padded to 24
        EXPECT_EQ(PaletteSize(l.p), 0);
        // Header and pixels only, with no colour table between them.
        EXPECT_EQ(GlobalSize(dib), 40u + 72);
    }
    // The round trip from DIB to bitmap and back must not change a single pixel.
    EXPECT_EQ(DibPixels(dib), DibPixels(src));
    DestroyDIB(dib);
    DestroyDIB(src);
    DeleteObject(bm);
}

TEST(BitmapToDib, MonochromeBitmapBecomesOneBit) {
    // CreateBitmap takes rows from the top, each padded to 2 bytes.
    const BYTE bits[4] = {0xA0, 0, 0x50, 0}; // rows of 4 pixels: 1010, 0101
    HBITMAP bm = CreateBitmap(4, 2, 1, 1, bits);
    HDIB dib = BitmapToDIB(bm, nullptr);
    ASSERT_NE(dib, nullptr);
    {
        Locked l(dib);
        EXPECT_EQ(l.info()->biBitCount, 1);
        EXPECT_EQ(DIBNumColors(l.p), 2);
        // Rows of a DIB are padded to 4 bytes, so the top row starts at byte 4. The mask keeps the
        // 4 real pixels and ignores the padding bits.
        EXPECT_EQ(l.bits()[0] & 0xF0, 0x50); // bottom row first
        EXPECT_EQ(l.bits()[4] & 0xF0, 0xA0);
    }
    DestroyDIB(dib);
    DeleteObject(bm);
    EXPECT_EQ(BitmapToDIB(nullptr, nullptr), nullptr);
    EXPECT_EQ(BitmapToDIB(reinterpret_cast<HBITMAP>(dib), nullptr), nullptr); // not a bitmap
}

TEST(AllocRoomForDib, SizesTheBlockForTheFormatAsked) {
    HDIB src = MakePatternDib(10, 4, 24);
    HBITMAP bm = DIBToBitmap(src, nullptr);
    BITMAPINFOHEADER bi{};
    bi.biSize = 40;
    bi.biWidth = 10;
    bi.biHeight = 4;
    bi.biPlanes = 1;
    // Differs from the bitmap's 24 bits on purpose: the size must follow this header and not the
    // bitmap.
    bi.biBitCount = 8;
    HDIB room = AllocRoomForDIB(bi, bm);
    ASSERT_NE(room, nullptr);
    {
        Locked l(room);
        // Rows of 10 bytes are padded to 12. The field was 0 in the header passed in, so the
        // function worked it out.
        EXPECT_EQ(l.info()->biSizeImage, 12u * 4);
        // Header, 256 colours of 4 bytes and 48 bytes of pixels.
        EXPECT_EQ(GlobalSize(room), 40u + 1024 + 48);
    }
    DestroyDIB(room);
    DestroyDIB(src);
    DeleteObject(bm);
}

} // namespace
