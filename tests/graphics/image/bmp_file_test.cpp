// SaveDIB and LoadDIB: file layouts, return codes and round trips.
#include "dib_support.h"

#include <gtest/gtest.h>

namespace {

class BmpFile : public ::testing::Test {
  protected:
    ScratchDir dir;
};

TEST_F(BmpFile, LayoutsOfWrittenFiles) {
    // off_bits is 54 bytes of headers plus 4 for each colour, and file adds the pixels. At 8 bits
    // that is 54 + 1024 = 1078; 10 pixels fill 10 bytes, padded to 12, and ten such rows make 120,
    // so 1198 in all.
    struct Case {
        int w, h, bits;
        size_t file, off_bits, size_image;
    } cases[] = {
        {2, 2, 24, 70, 54, 16},       // rows of 6 pixel bytes and 2 fill bytes
        {10, 10, 8, 1198, 1078, 120}, // rows of 12 bytes
        {9, 3, 1, 62 + 12, 62, 12},   // 2 entries, rows of 4 bytes
        {3, 1, 4, 118 + 4, 118, 4},   // 16 entries
    };
    for (const Case& c : cases) {
        HDIB dib = MakePatternDib(c.w, c.h, c.bits);
        const std::string path = dir.path("f.bmp");
        ASSERT_EQ(SaveDIB(dib, path.c_str()), 0);
        const std::vector<uint8_t> f = ReadFileBytes(path);
        ASSERT_EQ(f.size(), c.file) << c.bits;
        EXPECT_EQ(f[0], 'B');
        EXPECT_EQ(f[1], 'M');
        // The numbers are byte offsets. The file header takes 14 bytes, so offset 34 is byte 20 of
        // the info header, biSizeImage.
        EXPECT_EQ(U32(f, 2), c.file);
        EXPECT_EQ(U16(f, 6), 0);
        EXPECT_EQ(U16(f, 8), 0);
        EXPECT_EQ(U32(f, 10), c.off_bits);
        EXPECT_EQ(U32(f, 14), 40u);
        EXPECT_EQ(U32(f, 34), c.size_image);
        DestroyDIB(dib);
    }
}

TEST_F(BmpFile, WrongImageSizeIsRecomputedInFileAndBlock) {
    HDIB dib = MakePatternDib(2, 2, 24);
    {
        Locked l(dib);
        l.info()->biSizeImage = 12345;
    }
    ASSERT_EQ(SaveDIB(dib, dir.path("f.bmp").c_str()), 0);
    EXPECT_EQ(U32(ReadFileBytes(dir.path("f.bmp")), 34), 16u);
    {
        // SaveDIB changes the caller's block too, not just the file: two rows of 8 bytes make 16.
        Locked l(dib);
        EXPECT_EQ(l.info()->biSizeImage, 16u);
    }
    DestroyDIB(dib);
}

TEST_F(BmpFile, ReturnCodes) {
    HDIB dib = MakePatternDib(2, 2, 8);
    // No block: 20 and no file.
    EXPECT_EQ(SaveDIB(nullptr, dir.path("none.bmp").c_str()), 20);
    EXPECT_FALSE(FileExists(dir.path("none.bmp")));
    // A folder that does not exist: 4, nothing created.
    EXPECT_EQ(SaveDIB(dib, dir.path("missing/f.bmp").c_str()), 4);
    EXPECT_FALSE(FileExists(dir.path("missing")));
    // A core header: an empty file and 0.
    HDIB core = GlobalAlloc(GHND, 12 + 6 + 4);
    {
        Locked l(core);
        // A 12-byte core header for a 1 by 1 picture with one plane and 1 bit; the rest of the
        // block has room for two 3-byte colours and one 4-byte row.
        const BYTE h[] = {12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0};
        std::memcpy(l.p, h, sizeof h);
    }
    EXPECT_EQ(SaveDIB(core, dir.path("core.bmp").c_str()), 0);
    EXPECT_TRUE(FileExists(dir.path("core.bmp")));
    EXPECT_TRUE(ReadFileBytes(dir.path("core.bmp")).empty());
    GlobalFree(core);
    // A block shorter than its header says: 4, its memory is not read past.
    {
        Locked l(dib);
        // A thousand rows of 4 bytes are claimed while the block was made for two, so writing by
        // the header would run past its end.
        l.info()->biHeight = 1000;
    }
    EXPECT_EQ(SaveDIB(dib, dir.path("short.bmp").c_str()), 4);
    DestroyDIB(dib);
}

TEST_F(BmpFile, SavedDibsLoadBackUnchanged) {
    // With 11 pixels to a row, fill bytes are needed at all four depths: 2, 6, 11 and 33 bytes
    // become 4, 8, 12 and 36.
    for (int bits : {1, 4, 8, 24}) {
        HDIB dib = MakePatternDib(11, 7, bits);
        const std::string path = dir.path("r.bmp");
        ASSERT_EQ(SaveDIB(dib, path.c_str()), 0);
        HDIB back = LoadDIB(path.c_str());
        ASSERT_NE(back, nullptr) << bits;
        {
            Locked a(dib), b(back);
            // Equal sizes come first, because the memcmp below reads as many bytes from back as
            // dib has.
            ASSERT_EQ(GlobalSize(back), GlobalSize(dib));
            BITMAPINFOHEADER expected = *a.info();
            expected.biClrUsed = DIBNumColors(a.p); // the entry count is filled in
            EXPECT_EQ(std::memcmp(b.info(), &expected, 40), 0) << bits;
            EXPECT_EQ(std::memcmp(b.p + 40, a.p + 40, GlobalSize(dib) - 40), 0) << bits;
        }
        DestroyDIB(back);
        DestroyDIB(dib);
    }
}

TEST_F(BmpFile, RleDibRoundTrips) {
    HDIB src = MakePatternDib(30, 8, 8);
    HDIB rle = ChangeDIBFormat(src, 0, BI_RLE8);
    ASSERT_NE(rle, nullptr);
    ASSERT_EQ(SaveDIB(rle, dir.path("rle.bmp").c_str()), 0);
    DWORD size_image;
    {
        Locked l(rle);
        // The packed length depends on the picture, so it is taken from the header rather than
        // worked out.
        size_image = l.info()->biSizeImage;
    }
    const std::vector<uint8_t> f = ReadFileBytes(dir.path("rle.bmp"));
    EXPECT_EQ(f.size(), 14u + 40 + 1024 + size_image);
    HDIB back = LoadDIB(dir.path("rle.bmp").c_str());
    ASSERT_NE(back, nullptr);
    // Compares pixels rather than blocks, since src is not compressed and its bytes differ from
    // the packed ones.
    EXPECT_EQ(DibPixels(back), DibPixels(src));
    DestroyDIB(back);
    DestroyDIB(rle);
    DestroyDIB(src);
}

// A file made by hand: header fields, a colour table and bits.
std::vector<uint8_t> HandMadeFile(int bits, uint32_t clr_used, uint32_t off_bits, size_t table,
                                  size_t image) {
    // off_bits is stored as given and need not match where the image bytes start, which lets a
    // test point into the middle of them.
    std::vector<uint8_t> f(14 + 40 + table * 4 + image, 0);
    f[0] = 'B';
    f[1] = 'M';
    PutU32(f, 2, static_cast<uint32_t>(f.size()));
    PutU32(f, 10, off_bits);
    PutU32(f, 14, 40);
    PutU32(f, 18, 2); // width
    PutU32(f, 22, 2); // height
    f[26] = 1;
    f[28] = static_cast<uint8_t>(bits);
    PutU32(f, 46, clr_used);
    for (size_t i = 0; i < table; ++i)
        f[54 + 4 * i] = static_cast<uint8_t>(i + 1); // blue i + 1
    // Bytes run 0x11, 0x22 and so on, wrapping at 8 bits, so the first byte read back tells which
    // offset was used.
    for (size_t i = 0; i < image; ++i)
        f[54 + table * 4 + i] = static_cast<uint8_t>(0x11 * (i + 1));
    return f;
}

TEST_F(BmpFile, ReadingFilledInCountsAndPixelOffsets) {
    const std::string path = dir.path("h.bmp");
    // 4 bits, no count given: 16 entries read from the file.
    WriteFileBytes(path, HandMadeFile(4, 0, 0, 16, 8));
    HDIB dib = LoadDIB(path.c_str());
    ASSERT_NE(dib, nullptr);
    {
        Locked l(dib);
        EXPECT_EQ(l.info()->biClrUsed, 16u);
        EXPECT_EQ(l.info()->biSizeImage, 8u);
        EXPECT_EQ(l.table()[15].rgbBlue, 16);
        EXPECT_EQ(l.bits()[0], 0x11); // bfOffBits 0: right after the table
    }
    DestroyDIB(dib);
    // 24 and 32 bits: no table; the bits come from bfOffBits.
    for (int bits : {24, 32}) {
        // The headers end at 54, so 58 skips 4 of the 20 image bytes and leaves the 16 that two
        // rows need at either depth.
        std::vector<uint8_t> f = HandMadeFile(bits, 0, 58, 0, 20);
        WriteFileBytes(path, f);
        dib = LoadDIB(path.c_str());
        ASSERT_NE(dib, nullptr) << bits;
        {
            Locked l(dib);
            EXPECT_EQ(PaletteSize(l.p), 0);
            EXPECT_EQ(l.bits()[0], 0x55) << bits; // the fifth byte after the header
        }
        DestroyDIB(dib);
    }
}

TEST_F(BmpFile, MissingFileShowsAMessage) {
    const int boxes = twtest_message_box_count();
    // The answer is set up before the call, since a message box would otherwise wait for a user.
    twtest_answer_next_message_box(IDOK);
    EXPECT_EQ(LoadDIB(dir.path("nothing.bmp").c_str()), nullptr);
    EXPECT_EQ(twtest_message_box_count(), boxes + 1);
    EXPECT_STREQ(twtest_message_box_last_text(), "File not found");
    EXPECT_STREQ(twtest_message_box_last_caption(), "Error");
}

} // namespace
