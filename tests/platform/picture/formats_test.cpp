// Each file format decoded and drawn 1:1, compared with the pattern it was
// made from.
#include "picture_files.h"

#include <gtest/gtest.h>

namespace {

// One row is one test. The lossless formats allow no error at all; the JPEG rows allow a large
// error in single channels but only a small mean, since compression errors gather at the sharp
// edges between colours.
struct Format {
    const char* name;
    const char* options; // convert options before the output name
    const char* file;
    int max_error;     // largest channel difference allowed
    double mean_error; // mean difference allowed
    bool grey = false; // compared with the pattern's grey levels
};

const Format kFormats[] = {
    {"bmp24", "-type TrueColor", "BMP3:p.bmp", 0, 0},
    {"bmp8_rle", "-type Palette -compress RLE", "BMP3:p.bmp", 0, 0},
    {"bmp4", "-colors 4 -type Palette", "BMP3:p.bmp", 0, 0},
    {"gif", "", "p.gif", 0, 0},
    {"gif_interlaced", "-interlace GIF", "p.gif", 0, 0},
    {"png", "-alpha off", "p.png", 0, 0},
    {"png_palette", "-alpha off", "PNG8:p.png", 0, 0},
    {"png16", "-alpha off -depth 16", "PNG48:p.png", 0, 0},
    {"jpeg", "-alpha off -quality 95 -sampling-factor 1x1", "p.jpg", 60, 3},
    {"jpeg_progressive", "-alpha off -quality 95 -interlace JPEG -sampling-factor 1x1", "p.jpg", 60,
     3},
    {"jpeg_grey", "-alpha off -colorspace Gray -quality 95", "p.jpg", 24, 3, true},
    {"jpeg_cmyk", "-alpha off -colorspace CMYK -quality 95 -sampling-factor 1x1", "p.jpg", 80, 6},
    {"ico", "-alpha off", "p.ico", 0, 0},
};

class Formats : public ::testing::TestWithParam<Format> {};

TEST_P(Formats, DrawnUprightLikeTheirSource) {
    const Format& f = GetParam();
    TempDir dir;
    const Pattern src = Quadrants(32, 16);
    const std::string file = f.file;
    // Without a colon find returns npos, and npos + 1 wraps to 0, so "p.gif" is kept whole;
    // "BMP3:p.bmp" gives the file "p.bmp" and the prefix "BMP3:".
    const std::string path = dir.path(file.substr(file.find(':') + 1));
    const std::string prefix =
        file.find(':') == std::string::npos ? "" : file.substr(0, file.find(':') + 1);
    // The prefix goes before the full path because ImageMagick reads it as the format to write,
    // not as part of the file name.
    ASSERT_TRUE(Convert(src, f.options, prefix + path, dir));
    IPicture* pic = Load(ReadBytes(path));
    ASSERT_NE(pic, nullptr);
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    pic->get_Width(&w);
    pic->get_Height(&h);
    // Integer division cuts 81280 / 96 down to 846, so 1 is added to get the rounded 847; the
    // height needs no such step, as 423.33 rounds down anyway.
    EXPECT_EQ(w, 32 * 2540 / 96 + 1); // 846.67 rounded
    EXPECT_EQ(h, 16 * 2540 / 96);     // 423.33 rounded
    // The picture leaves a margin of 4 pixels on each side: 4 + 32 + 4 = 40 and 4 + 16 + 4 = 24.
    // The last check expects 960 - 512 = 448 pixels still in the clear colour.
    Page page(40, 24);
    page.clear(RGB(1, 2, 3));
    RenderWhole(pic, page.dc, 4, 4, 32, 16);
    pic->Release();
    Pattern expect = src;
    if (f.grey) { // ImageMagick's own grey levels, through a lossless PNG
        ASSERT_TRUE(Convert(src, "-colorspace Gray", dir.path("grey.png"), dir));
        IPicture* ref = Load(ReadBytes(dir.path("grey.png")));
        ASSERT_NE(ref, nullptr);
        Page grey(32, 16);
        RenderWhole(ref, grey.dc, 0, 0, 32, 16);
        ref->Release();
        // The reference was drawn at the page's origin, so its pixels map one to one onto the
        // pattern; the top byte is set to full alpha.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x)
                expect.pixels[static_cast<size_t>(y) * 32 + x] =
                    0xFF000000u | grey.bits()[y * 32 + x];
    }
    const Difference d = Compare(page, 4, 4, expect);
    EXPECT_LE(d.max, f.max_error) << f.name;
    EXPECT_LE(d.mean, f.mean_error) << f.name;
    // Nothing outside the rectangle.
    EXPECT_EQ(page.count(RGB(1, 2, 3)), 40 * 24 - 32 * 16);
}

INSTANTIATE_TEST_SUITE_P(Picture, Formats, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
