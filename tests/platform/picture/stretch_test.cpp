// Stretching into the rectangle: hard edges when enlarging, averages when
// shrinking, source rectangles, mirroring, origin and clipping.
#include "picture_files.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A PNG of the pattern, decoded.
IPicture* PictureOf(const Pattern& p) {
    // The PNG goes through a scratch directory and is read back as bytes for Load. A failed
    // conversion gives null, which is why callers assert on the result first. The caller holds the
    // reference and must Release it.
    TempDir dir;
    if (!Convert(p, "", dir.path("p.png"), dir)) return nullptr;
    return Load(ReadBytes(dir.path("p.png")));
}

// Pixel (0, 0) is black, and a pixel is white when x + y is odd, so neighbours along a row or
// column always differ.
Pattern Checker(int w, int h) {
    Pattern p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.pixels[static_cast<size_t>(y) * w + x] = (x + y) % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    return p;
}

TEST(Stretch, EnlargingKeepsHardEdges) {
    IPicture* pic = PictureOf(Checker(2, 2));
    ASSERT_NE(pic, nullptr);
    Page page(9, 6);
    page.clear(RGB(9, 9, 9));
    // Pixel centres choose the source column: column 3 maps to 3.5 / 4.5 = 0.78, the first, and
    // column 4 to 4.5 / 4.5 = 1, the second. That gives 4 columns against 5.
    RenderWhole(pic, page.dc, 0, 0, 9, 6); // 4.5 x 3 times
    pic->Release();
    EXPECT_EQ(page.picture(RGB(255, 255, 255)), "....#####\n"
                                                "....#####\n"
                                                "....#####\n"
                                                "####.....\n"
                                                "####.....\n"
                                                "####.....\n");
    // Three rows of 4 black pixels and three of 5 make 27. Together with the 27 white ones they
    // fill all 54, so no blended or untouched (9, 9, 9) pixel can remain.
    EXPECT_EQ(page.count(RGB(0, 0, 0)), 27);
}

TEST(Stretch, ShrinkingAverages) {
    IPicture* pic = PictureOf(Checker(64, 48));
    ASSERT_NE(pic, nullptr);
    Page page(10, 7); // uneven factors: 6.4 and 6.86
    RenderWhole(pic, page.dc, 0, 0, 10, 7);
    pic->Release();
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x) {
            const COLORREF c = page.at(x, y);
            // Each pixel stands for 6.4 x 6.86 source pixels, nearly half of them white, so the
            // mean lies near 127.5. Taking a single source pixel instead would give 0 or 255 and
            // fail.
            EXPECT_NEAR(GetRValue(c), 128, 24) << x << "," << y;
            EXPECT_EQ(GetRValue(c), GetBValue(c));
        }
}

TEST(Stretch, ShrinkingOneAxisAndEnlargingTheOther) {
    IPicture* pic = PictureOf(Quadrants(40, 2));
    ASSERT_NE(pic, nullptr);
    Page page(4, 8);
    // Ten source columns fall into each page column and each source row fills four page rows. The
    // colour edge at source column 20 lands exactly between page columns 1 and 2, so averaging
    // mixes no colours and exact comparison works.
    RenderWhole(pic, page.dc, 0, 0, 4, 8);
    pic->Release();
    EXPECT_EQ(page.picture(RGB(255, 0, 0)), "##..\n##..\n##..\n##..\n....\n....\n....\n....\n");
    EXPECT_EQ(page.at(3, 7), RGB(255, 255, 255));
}

TEST(Stretch, SourceRectanglesAndMirrors) {
    IPicture* pic = PictureOf(Quadrants(4, 2));
    ASSERT_NE(pic, nullptr);
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    pic->get_Width(&w);
    pic->get_Height(&h);
    Page page(4, 2);
    struct Case {
        // The first four are page pixels. The last four are HIMETRIC with y pointing up, so an
        // upright drawing starts at ys = h and runs down with a negative cys.
        LONG x, y, cx, cy, xs, ys, cxs, cys;
        const char* red; // where the red quadrant lands
    } cases[] = {
        {0, 0, 4, 2, 0, h, w, -h, "##..\n....\n"},         // upright
        {0, 0, 4, 2, 0, 0, w, h, "....\n##..\n"},          // upside down
        {4, 0, -4, 2, 0, h, w, -h, "..##\n....\n"},        // mirrored by the extent
        {0, 0, 4, 2, 0, h, w / 2, -h / 2, "####\n####\n"}, // the red quadrant only
    };
    for (const Case& c : cases) {
        page.clear(0);
        EXPECT_EQ(pic->Render(page.dc, c.x, c.y, c.cx, c.cy, c.xs, c.ys, c.cxs, c.cys, nullptr),
                  S_OK);
        EXPECT_EQ(page.picture(RGB(255, 0, 0)), c.red);
    }
    page.clear(0);
    // A zero width counts as success but draws nothing, so all 8 pixels stay black.
    EXPECT_EQ(pic->Render(page.dc, 0, 0, 0, 2, 0, h, w, -h, nullptr), S_OK); // empty
    EXPECT_EQ(page.count(0), 8);
    EXPECT_EQ(pic->Render(nullptr, 0, 0, 4, 2, 0, h, w, -h, nullptr), E_INVALIDARG);
    pic->Release();
}

TEST(Stretch, FollowsOriginAndClip) {
    IPicture* pic = PictureOf(Quadrants(4, 4));
    ASSERT_NE(pic, nullptr);
    Page page(12, 12);
    page.clear(0);
    SetViewportOrgEx(page.dc, 3, 2, nullptr);
    // The clip is in device units and the viewport origin does not move it. Right and bottom are
    // exclusive, leaving columns 4 to 8 and rows 3 to 6.
    HRGN clip = CreateRectRgn(4, 3, 9, 7);
    SelectClipRgn(page.dc, clip);
    RenderWhole(pic, page.dc, 0, 0, 8, 8); // device (3, 2) .. (11, 10)
    pic->Release();
    SelectClipRgn(page.dc, nullptr);
    DeleteObject(clip);
    EXPECT_EQ(page.picture(0), "############\n"
                               "############\n"
                               "############\n"
                               "####.....###\n"
                               "####.....###\n"
                               "####.....###\n"
                               "####.....###\n"
                               "############\n"
                               "############\n"
                               "############\n"
                               "############\n"
                               "############\n");
    // Device (4, 3) is logical (1, 1), which at twice the size is source pixel (0, 0). Device (8,
    // 6) is logical (5, 4), source pixel (2, 2), in the opposite quadrant.
    EXPECT_EQ(page.at(4, 3), RGB(255, 0, 0));
    EXPECT_EQ(page.at(8, 6), RGB(255, 255, 255));
}

// The rectangles span nearly 2^62 pixels, so the test can finish in reasonable time only if the
// work follows the visible part.
TEST(Stretch, AbsurdRectanglesStayBoundedByThePage) {
    IPicture* pic = PictureOf(Quadrants(4, 4));
    ASSERT_NE(pic, nullptr);
    OLE_XSIZE_HIMETRIC w = 0;
    OLE_YSIZE_HIMETRIC h = 0;
    pic->get_Width(&w);
    pic->get_Height(&h);
    Page page(8, 8);
    page.clear(0);
    // The red quadrant covers the first 2^30 pixels of each side.
    EXPECT_EQ(pic->Render(page.dc, 0, 0, INT32_MAX, INT32_MAX, 0, h, w, -h, nullptr), S_OK);
    EXPECT_EQ(page.count(RGB(255, 0, 0)), 64);
    page.clear(0);
    EXPECT_EQ(
        pic->Render(page.dc, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, h, w, -h, nullptr),
        S_OK);
    EXPECT_EQ(page.count(0), 64); // ends at -1
    pic->Release();
}

} // namespace
