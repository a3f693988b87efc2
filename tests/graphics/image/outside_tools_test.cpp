// ImageMagick as the outside reader of files SaveDIB writes and the outside
// writer of files LoadDIB reads.
#include "dib_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// The shell returns a nonzero status when it can't find convert, so a missing program reads as
// false.
bool HaveImageMagick() {
#ifdef __EMSCRIPTEN__
    return false; // no other programs in the browser
#else
    return std::system("convert -version >/dev/null 2>&1") == 0;
#endif
}

// Returns what the command writes to its standard output, zero bytes included. The exit status is
// dropped and a failed popen gives an empty string, so callers must judge by the content.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

class OutsideTools : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveImageMagick()) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    }
    ScratchDir dir;
};

// At 23 pixels no depth fills its row exactly: 1 bit uses 23 of 32 bits, 4 bits 11.5 of 12 bytes,
// 8 bits 23 of 24 and 24 bits 69 of 72. A wrong row stride therefore shows up as wrong pixels.
constexpr int kW = 23, kH = 9;

TEST_F(OutsideTools, ReadFilesThatSaveDibWrites) {
    struct Case {
        int bits;
        unsigned long compression;
        // The text identify prints for %z, which isn't the file's bits per pixel: the 24-bit case
        // expects 8.
        const char* depth;
        const char* compression_name;
    } cases[] = {
        {1, BI_RGB, "1", "None"}, {4, BI_RGB, "4", "None"},  {8, BI_RGB, "8", "None"},
        {8, BI_RLE8, "8", "RLE"}, {24, BI_RGB, "8", "None"},
    };
    for (const Case& c : cases) {
        HDIB dib = MakePatternDib(kW, kH, c.bits);
        if (c.compression != BI_RGB) {
            // The converted block is a separate one, so the source is destroyed before its handle
            // is replaced.
            HDIB rle = ChangeDIBFormat(dib, 0, c.compression);
            DestroyDIB(dib);
            dib = rle;
        }
        const std::string path = dir.path("ours.bmp");
        ASSERT_EQ(SaveDIB(dib, path.c_str()), 0);
        DestroyDIB(dib);
        std::ostringstream expected;
        expected << kW << " " << kH << " " << c.depth << " " << c.compression_name;
        // Error output joins the compared text, so a failing identify shows its message in the
        // test result.
        EXPECT_EQ(Output("identify -format '%w %h %z %C' " + path + " 2>&1"), expected.str())
            << c.bits;
        // Raw output has no header, just three bytes per pixel from the top row down: 23 * 9 * 3 =
        // 621 bytes. The size check keeps the loop below inside the string.
        const std::string rgb = Output("convert " + path + " -depth 8 rgb:-");
        ASSERT_EQ(rgb.size(), size_t{kW} * kH * 3) << c.bits;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Read as unsigned bytes, because a plain char of 0xFF may be negative and would
                // spoil the combined colour.
                const auto* p = reinterpret_cast<const uint8_t*>(rgb.data()) + (y * kW + x) * 3;
                const uint32_t got = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
                ASSERT_EQ(got, PatternColour(x, y, c.bits)) << c.bits << " at " << x << "," << y;
            }
    }
}

// A PPM picture of the pattern colours of `bits` (1: black and white).
std::vector<uint32_t> WritePpm(const std::string& path, int bits) {
    std::vector<uint32_t> px;
    std::string data = "P6\n" + std::to_string(kW) + " " + std::to_string(kH) + "\n255\n";
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint32_t c =
                bits == 1 ? (PatternIndex(x, y, 1) ? 0xFFFFFFu : 0u) : PatternColour(x, y, bits);
            // Kept in the same top-down 0x00RRGGBB order as DibPixels returns, so the caller can
            // compare the two vectors directly.
            px.push_back(c);
            data += static_cast<char>(c >> 16);
            data += static_cast<char>(c >> 8);
            data += static_cast<char>(c);
        }
    WriteFileBytes(path, std::vector<uint8_t>(data.begin(), data.end()));
    return px;
}

TEST_F(OutsideTools, LoadFilesThatImageMagickWrites) {
    struct Case {
        int bits;
        // Ends with the output format's prefix, to which the path is joined without a space, as in
        // BMP3:/folder/theirs.bmp.
        const char* options;
        WORD bit_count;
        DWORD compression;
    } cases[] = {
        {1, "-type bilevel BMP3:", 1, BI_RGB},
        {4, "-type palette -compress none BMP3:", 4, BI_RGB},
        {8, "-type palette -compress none BMP3:", 8, BI_RGB},
        {8, "-type palette -compress RLE BMP3:", 8, BI_RLE8},
        {24, "-type truecolor BMP3:", 24, BI_RGB},
        {24, "-type truecolor BMP:", 24, BI_RGB}, // a 124-byte header
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> px = WritePpm(dir.path("src.ppm"), c.bits);
        const std::string path = dir.path("theirs.bmp");
        ASSERT_EQ(std::system(("convert " + dir.path("src.ppm") + " " + c.options + path).c_str()),
                  0);
        HDIB dib = LoadDIB(path.c_str());
        ASSERT_NE(dib, nullptr) << c.options;
        {
            // The inner scope unlocks the block before DibPixels and DestroyDIB use it.
            Locked l(dib);
            // Holds for each case, even where the file's own header is longer.
            EXPECT_EQ(l.info()->biSize, 40u);
            EXPECT_EQ(l.info()->biBitCount, c.bit_count) << c.options;
            EXPECT_EQ(l.info()->biCompression, c.compression) << c.options;
        }
        EXPECT_EQ(DibPixels(dib), px) << c.options;
        DestroyDIB(dib);
    }
}

} // namespace
