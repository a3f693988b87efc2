// Transparent and translucent pixels: GIF transparency and icon masks leave
// the page as it was, PNG and icon alpha are blended onto it.
#include "picture_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr COLORREF kPage = RGB(0, 0, 255);

// 4 x 1: opaque red, transparent, half-transparent white, opaque green.
Pattern Translucent() {
    return Pattern{4, 1, {0xFFFF0000u, 0x00123456u, 0x80FFFFFFu, 0xFF00FF00u}};
}

Page& Drawn(Page& page, const std::vector<uint8_t>& file, int w, int h) {
    page.clear(kPage);
    IPicture* pic = Load(file);
    EXPECT_NE(pic, nullptr);
    if (pic) {
        RenderWhole(pic, page.dc, 0, 0, w, h);
        pic->Release();
    }
    return page;
}

TEST(Transparency, PngAlphaIsBlendedOntoThePage) {
    TempDir dir;
    ASSERT_TRUE(Convert(Translucent(), "", dir.path("t.png"), dir));
    Page page(4, 1);
    Drawn(page, ReadBytes(dir.path("t.png")), 4, 1);
    EXPECT_EQ(page.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(page.at(1, 0), kPage);
    const COLORREF half = page.at(2, 0); // 128/255 white over blue
    EXPECT_NEAR(GetRValue(half), 128, 1);
    EXPECT_NEAR(GetGValue(half), 128, 1);
    EXPECT_EQ(GetBValue(half), 255);
    EXPECT_EQ(page.at(3, 0), RGB(0, 255, 0));
}

TEST(Transparency, GifTransparentColourLeavesThePage) {
    TempDir dir;
    Pattern p = Translucent();
    p.pixels[2] = 0xFFFFFFFFu;
    ASSERT_TRUE(Convert(p, "", dir.path("t.gif"), dir));
    Page page(8, 2);
    Drawn(page, ReadBytes(dir.path("t.gif")), 8, 2); // enlarged too
    EXPECT_EQ(page.picture(kPage), "..##....\n..##....\n");
    EXPECT_EQ(page.at(0, 1), RGB(255, 0, 0));
    EXPECT_EQ(page.at(7, 0), RGB(0, 255, 0));
}

TEST(Transparency, IconAlphaIsKept) {
    TempDir dir;
    ASSERT_TRUE(Convert(Translucent(), "", dir.path("t.ico"), dir));
    Page page(4, 1);
    Drawn(page, ReadBytes(dir.path("t.ico")), 4, 1);
    EXPECT_EQ(page.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(page.at(1, 0), kPage);
    EXPECT_NEAR(GetRValue(page.at(2, 0)), 128, 1);
    EXPECT_EQ(page.at(3, 0), RGB(0, 255, 0));
}

void put16(std::vector<uint8_t>& v, unsigned x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void put32(std::vector<uint8_t>& v, unsigned x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// A 2 x 2 icon of 24 bits: bottom row red, green; top row blue, white; the
// AND mask hides the top right and bottom left pixels.
std::vector<uint8_t> MaskedIcon() {
    std::vector<uint8_t> dib;
    put32(dib, 40);
    put32(dib, 2);
    put32(dib, 4); // XOR and AND rows
    put16(dib, 1);
    put16(dib, 24);
    for (int i = 0; i < 6; ++i)
        put32(dib, 0);
    const uint8_t rows[2][8] = {{0, 0, 255, 0, 255, 0, 0, 0},      // bottom: red, green
                                {255, 0, 0, 255, 255, 255, 0, 0}}; // top: blue, white
    for (const auto& r : rows)
        dib.insert(dib.end(), r, r + 8);
    put32(dib, 0x80u); // bottom row mask: left pixel hidden (MSB first)
    put32(dib, 0x40u); // top row: right pixel hidden
    std::vector<uint8_t> ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, 1);
    ico.insert(ico.end(), {2, 2, 0, 0});
    put16(ico, 1);
    put16(ico, 24);
    put32(ico, static_cast<unsigned>(dib.size()));
    put32(ico, 22);
    ico.insert(ico.end(), dib.begin(), dib.end());
    return ico;
}

TEST(Transparency, IconAndMaskLeavesThePage) {
    Page page(2, 2);
    Drawn(page, MaskedIcon(), 2, 2);
    EXPECT_EQ(page.at(0, 0), RGB(0, 0, 255)); // blue pixel of the icon
    EXPECT_EQ(page.at(1, 0), kPage);
    EXPECT_EQ(page.at(0, 1), kPage);
    EXPECT_EQ(page.at(1, 1), RGB(0, 255, 0));
}

TEST(Transparency, IconShowsItsLargestImage) {
    TempDir dir;
    Pattern small{16, 16, std::vector<uint32_t>(256, 0xFFFF0000u)};
    Pattern big{32, 32, std::vector<uint32_t>(1024, 0xFF00FF00u)};
    ASSERT_TRUE(Convert(small, "", dir.path("s.png"), dir));
    ASSERT_TRUE(Convert(big, "", dir.path("b.png"), dir));
    const std::string cmd =
        "convert " + dir.path("s.png") + " " + dir.path("b.png") + " " + dir.path("two.ico");
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    IPicture* pic = Load(ReadBytes(dir.path("two.ico")));
    ASSERT_NE(pic, nullptr);
    OLE_XSIZE_HIMETRIC w = 0;
    pic->get_Width(&w);
    EXPECT_EQ(w, 847); // 32 pixels
    Page page(4, 4);
    RenderWhole(pic, page.dc, 0, 0, 4, 4);
    pic->Release();
    EXPECT_EQ(page.count(RGB(0, 255, 0)), 16);
}

} // namespace
