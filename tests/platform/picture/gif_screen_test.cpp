// GIF frames on logical screens larger than themselves: only the frame is
// held, the picture keeps the screen's size, and the rest of the screen
// leaves the page as it was.
#include "picture/image.h"
#include "picture_files.h"

#include <gtest/gtest.h>

namespace {

// A w x h frame of `colour` at (x, y) of a screen_w x screen_h screen.
std::vector<uint8_t> FramedGif(int w, int h, const char* colour, int screen_w, int screen_h, int x,
                               int y) {
    TempDir dir;
    const std::string out = dir.path("f.gif");
    const std::string cmd = "convert -size " + std::to_string(w) + "x" + std::to_string(h) +
                            " xc:" + colour + " -repage " + std::to_string(screen_w) + "x" +
                            std::to_string(screen_h) + "+" + std::to_string(x) + "+" +
                            std::to_string(y) + " " + out;
    if (std::system(cmd.c_str()) != 0) return {};
    return ReadBytes(out);
}

TEST(GifScreen, AHugeScreenHoldsOnlyTheFrame) {
    const std::vector<uint8_t> gif = FramedGif(4, 2, "red", 65375, 767, 65000, 700);
    ASSERT_FALSE(gif.empty());
    tw::picture::Image img;
    ASSERT_EQ(tw::picture::decode_gif(gif.data(), gif.size(), img), tw::picture::Decoded::Ok);
    EXPECT_EQ(img.width * img.height, 8);
    EXPECT_EQ(img.picture_width(), 65375);
    EXPECT_EQ(img.picture_height(), 767);

    IPicture* pic = Load(gif);
    ASSERT_NE(pic, nullptr);
    OLE_XSIZE_HIMETRIC hw = 0;
    OLE_YSIZE_HIMETRIC hh = 0;
    pic->get_Width(&hw);
    pic->get_Height(&hh);
    EXPECT_EQ(hw, (65375 * 2540 + 48) / 96);
    EXPECT_EQ(hh, (767 * 2540 + 48) / 96);
    Page page(20, 10);
    page.clear(RGB(9, 9, 9));
    RenderWhole(pic, page.dc, -64990, -695, 65375, 767); // one to one, the frame at (10, 5)
    EXPECT_EQ(page.picture(RGB(255, 0, 0)), "....................\n"
                                            "....................\n"
                                            "....................\n"
                                            "....................\n"
                                            "....................\n"
                                            "..........####......\n"
                                            "..........####......\n"
                                            "....................\n"
                                            "....................\n"
                                            "....................\n");
    EXPECT_EQ(page.count(RGB(9, 9, 9)), 200 - 8);
    pic->Release();
}

TEST(GifScreen, AShrunkScreenPlacesTheFrameInProportion) {
    IPicture* pic = Load(FramedGif(100, 60, "blue", 400, 300, 100, 50));
    ASSERT_NE(pic, nullptr);
    Page page(200, 150);
    page.clear(RGB(9, 9, 9));
    RenderWhole(pic, page.dc, 0, 0, 200, 150); // halved: the frame at (50, 25), 50 x 30
    pic->Release();
    EXPECT_EQ(page.count(RGB(0, 0, 255)), 50 * 30);
    EXPECT_EQ(page.at(50, 25), RGB(0, 0, 255));
    EXPECT_EQ(page.at(99, 54), RGB(0, 0, 255));
    EXPECT_EQ(page.count(RGB(9, 9, 9)), 200 * 150 - 50 * 30);
}

} // namespace
