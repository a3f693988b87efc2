// Block transfers between contexts: offsets, clipping, raster operations.
#include "page.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

// A source page whose pixel (x, y) is RGB(x, y, 7).
void gradient(Page& p) {
    // Each pixel holds its own coordinates, so a copied pixel tells where it was read. The
    // constant blue keeps even pixel (0, 0) apart from a page cleared to 0.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            SetPixelV(p.dc, x, y, RGB(x, y, 7));
}

TEST(BitBlt, CopiesWithOffsetsAndClipsToBothSurfaces) {
    Page src(8, 8), dst(10, 10);
    gradient(src);
    dst.clear(0);
    // 6 x 6 block from source (4, 4): only 4 x 4 exist there.
    EXPECT_TRUE(BitBlt(dst.dc, 7, 1, 6, 6, src.dc, 4, 4, SRCCOPY));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            // The destination edge leaves columns 7 to 9 and the source edge leaves rows 1 to 4.
            // The last pixel copied, (9, 4), comes from source (6, 7).
            bool copied = x >= 7 && y >= 1 && y < 5; // dst right edge at 10, src edge at 8
            EXPECT_EQ(dst.at(x, y), copied ? RGB(x - 7 + 4, y - 1 + 4, 7) : 0u) << x << "," << y;
        }
}

TEST(BitBlt, HonoursDestinationOriginAndClipButNotSourceClip) {
    Page src(8, 8), dst(8, 8);
    gradient(src);
    HRGN small = CreateRectRgn(0, 0, 1, 1);
    SelectClipRgn(src.dc, small); // does not limit reading
    dst.clear(0);
    HRGN rgn = CreateRectRgn(2, 2, 5, 5);
    SelectClipRgn(dst.dc, rgn);
    // The origin moves the drawing but not the clip, which stays at device 2 to 4. Logical -1
    // becomes device 0, so each copied pixel keeps its source coordinates.
    SetViewportOrgEx(dst.dc, 1, 1, nullptr);
    BitBlt(dst.dc, -1, -1, 8, 8, src.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.at(2, 2), RGB(2, 2, 7));
    EXPECT_EQ(dst.at(4, 4), RGB(4, 4, 7));
    EXPECT_EQ(dst.at(5, 4), 0u);
    EXPECT_EQ(dst.at(1, 1), 0u);
    DeleteObject(rgn);
    DeleteObject(small);
}

TEST(BitBlt, RasterOperations) {
    // The red bytes 0xF0 and 0xAA already contain all four pairs of source and destination bits,
    // so operations with different truth tables give different results. For SRCERASE, red is 0xF0
    // & 0x55 = 0x50.
    const COLORREF s = RGB(0xF0, 0xCC, 0x0F), d = RGB(0xAA, 0x55, 0x3C);
    struct Case {
        DWORD rop;
        COLORREF result;
    } cases[] = {
        {SRCCOPY, s},
        {SRCINVERT, s ^ d},
        {SRCAND, s & d},
        {SRCPAINT, s | d},
        {NOTSRCCOPY, ~s & 0xFFFFFF},
        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},
        {DSTINVERT, ~d & 0xFFFFFF},
        {SRCERASE, s & ~d & 0xFFFFFF},
        {MERGEPAINT, (~s | d) & 0xFFFFFF},
    };
    Page src(2, 2), dst(2, 2);
    src.clear(s);
    for (const Case& c : cases) {
        // The page is refilled for each case, since many of the operations read the destination
        // and would otherwise start from the previous result.
        dst.clear(d);
        EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, c.rop)) << std::hex << c.rop;
        EXPECT_EQ(dst.at(1, 1), c.result) << std::hex << c.rop;
    }
}

TEST(BitBlt, OverlappingCopyWithinOnePage) {
    Page page(8, 8);
    gradient(page);
    // The blocks overlap down and to the right. A plain forward copy would read pixels it had
    // already overwritten and carry (0, 0) along the diagonal, so (7, 7) showing the old (6, 6)
    // proves the order is right.
    BitBlt(page.dc, 1, 1, 7, 7, page.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(page.at(7, 7), RGB(6, 6, 7));
    EXPECT_EQ(page.at(1, 1), RGB(0, 0, 7));
    gradient(page);
    // Now the source lies below and to the right, so the opposite order is needed. Blue becomes 7
    // ^ 7 = 0, and red at (6, 6) is 6 ^ 7 = 1.
    BitBlt(page.dc, 0, 0, 7, 7, page.dc, 1, 1, SRCINVERT);
    EXPECT_EQ(page.at(0, 0), RGB(0 ^ 1, 0 ^ 1, 0));
    EXPECT_EQ(page.at(6, 6), RGB(6 ^ 7, 6 ^ 7, 0));
}

TEST(BitBlt, MonochromeSourceTakesDestinationColours) {
    // The highest bit is the leftmost pixel. CreateBitmap takes rows padded to 16 bits, hence the
    // second byte.
    const BYTE bits[] = {0x80, 0x00}; // one row, 2 pixels: white, black
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, bits);
    HDC mdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mdc, mono);
    Page dst(2, 1);
    SetTextColor(dst.dc, kRed);
    SetBkColor(dst.dc, RGB(0, 0, 255));
    BitBlt(dst.dc, 0, 0, 2, 1, mdc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.at(0, 0), RGB(0, 0, 255)); // 1 bit: background
    EXPECT_EQ(dst.at(1, 0), kRed);           // 0 bit: text colour
    // The old bitmap goes back first, because a bitmap should not be deleted while it is selected
    // into a context.
    SelectObject(mdc, old);
    DeleteObject(mono);
    DeleteDC(mdc);
}

TEST(StretchBlt, NearestNeighbourScalingAndMirroring) {
    Page src(2, 2), dst(4, 4);
    gradient(src);
    dst.clear(0);
    EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dst.at(x, y), RGB(x / 2, y / 2, 7)) << x << "," << y;
    // Shrinking picks one of each pair.
    Page big(4, 4), small(2, 2);
    gradient(big);
    StretchBlt(small.dc, 0, 0, 2, 2, big.dc, 0, 0, 4, 4, SRCCOPY);
    // The second of each pair is kept: destination 0 covers source 0 and 1 and shows 1,
    // destination 1 covers 2 and 3 and shows 3.
    EXPECT_EQ(small.at(0, 0), RGB(1, 1, 7));
    EXPECT_EQ(small.at(1, 1), RGB(3, 3, 7));
    // Opposite signs mirror.
    dst.clear(0);
    // A width of -4 from x = 3 runs over columns 3 down to 0, so column 3 shows source column 0
    // and column 0 shows source column 1.
    StretchBlt(dst.dc, 3, 0, -4, 4, src.dc, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(dst.at(0, 0), RGB(1, 0, 7));
    EXPECT_EQ(dst.at(3, 0), RGB(0, 0, 7));
}

TEST(StretchBlt, HugeDestinationIsBoundedByTheClip) {
    Page src(2, 2), dst(16, 16);
    gradient(src);
    dst.clear(0);
    // Each source pixel is stretched over about a billion columns and rows, so the page sees just
    // the first. The work has to follow the visible 16 x 16 pixels, not the requested size.
    EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, INT_MAX, INT_MAX, src.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(dst.count(RGB(0, 0, 7)), 256); // all of it is the first source pixel
    // This block ends at INT_MIN + INT_MAX = -1, left of and above the page. Having nothing to
    // draw still counts as success.
    EXPECT_TRUE(
        StretchBlt(dst.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, src.dc, 0, 0, 2, 2, SRCCOPY));
}

TEST(PatBlt, PaintsTheBrushAndRejectsSourceOperations) {
    Page page(4, 4);
    page.clear(0);
    HBRUSH red = CreateSolidBrush(kRed);
    SelectObject(page.dc, red);
    EXPECT_TRUE(PatBlt(page.dc, 1, 1, 2, 2, PATCOPY));
    EXPECT_EQ(page.count(kRed), 4);
    EXPECT_TRUE(PatBlt(page.dc, 0, 0, 4, 4, PATINVERT));
    // XOR with red turns the 12 black pixels red and the 4 red ones black.
    EXPECT_EQ(page.count(kRed), 12);
    // PatBlt has no source context, so an operation that reads a source is refused.
    EXPECT_FALSE(PatBlt(page.dc, 0, 0, 4, 4, SRCCOPY));
    SelectObject(page.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

} // namespace

// A one-bit mask painted through origin and clip, copied or XORed: each
// page pixel is the colour where its mask bit is set and inside the clip.
TEST(TwPaintMask, PaintsSetBitsWithinTheClip) {
    constexpr int w = 70, h = 3, stride = 10; // more than one 64-bit word a row
    uint8_t bits[h * stride] = {};
    // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x80 >> 2 = 0x20 in byte 1 of
    // the row.
    const auto set = [&](int x, int y) { bits[y * stride + x / 8] |= 0x80 >> (x % 8); };
    for (int x = 0; x < w; x += 3)
        set(x, 0);
    for (int x = 5; x < 68; ++x)
        set(x, 1); // one long run over the word boundary
    set(0, 2), set(69, 2);
    struct Case {
        RECT clip;
        int mode;
    };
    // The cases cover a clip holding the whole mask, one that cuts it on every side, and an XOR
    // whose clip edges fall inside mask bytes.
    for (const Case c : {Case{{0, 0, 80, 8}, R2_COPYPEN}, Case{{3, 1, 66, 4}, R2_COPYPEN},
                         Case{{9, 0, 63, 8}, R2_XORPEN}}) {
        Page page(80, 8);
        page.clear(RGB(0, 0, 255));
        HRGN rgn = CreateRectRgnIndirect(&c.clip);
        SelectClipRgn(page.dc, rgn);
        SetViewportOrgEx(page.dc, 2, 1, nullptr);
        SetROP2(page.dc, c.mode);
        EXPECT_TRUE(TwPaintMask(page.dc, 0, 0, w, h, bits, stride, kRed));
        // Red XORed onto the blue page gives magenta, while copying gives plain red.
        const COLORREF ink = c.mode == R2_XORPEN ? RGB(255, 0, 255) : kRed;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 80; ++x) {
                const int mx = x - 2, my = y - 1; // the mask's pixel there
                const bool in_mask = mx >= 0 && my >= 0 && mx < w && my < h &&
                                     (bits[my * stride + mx / 8] & (0x80 >> (mx % 8)));
                // The clip is compared with page coordinates directly; only the mask is shifted by
                // the origin (2, 1).
                const bool in_clip =
                    x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom;
                ASSERT_EQ(page.at(x, y), in_mask && in_clip ? ink : RGB(0, 0, 255))
                    << x << "," << y << " clip from " << c.clip.left;
            }
        DeleteObject(rgn);
    }
    Page page(4, 4);
    // Sixteen pixels need two bytes a row, so a stride of 1 must be refused before bits are read
    // across rows.
    EXPECT_FALSE(TwPaintMask(page.dc, 0, 0, 16, 1, bits, 1, kRed)) << "rows shorter than the width";
}

// Runs copied whatever the mix mode, through origin and clip.
TEST(TwCopyRuns, CopiesRunsWithinTheClip) {
    const TwRun runs[] = {{0, 0, 5}, {1, 2, 3}, {3, -2, 9}};
    // The bounds enclose all runs relative to the drawing position, with right and bottom
    // excluded: columns -2 to 8, rows 0 to 3.
    const RECT bounds{-2, 0, 9, 4};
    for (const RECT clip : {RECT{0, 0, 16, 8}, RECT{3, 1, 7, 5}}) {
        Page page(16, 8);
        page.clear(0);
        HRGN rgn = CreateRectRgnIndirect(&clip);
        SelectClipRgn(page.dc, rgn);
        SetViewportOrgEx(page.dc, 1, 0, nullptr);
        SetROP2(page.dc, R2_XORPEN);
        EXPECT_TRUE(TwCopyRuns(page.dc, 2, 1, runs, 3, &bounds, kRed));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                bool in_run = false;
                // The 3 is origin 1 plus position 2. Run ends are excluded, so {3, -2, 9} fills
                // row 4 from column 1 to 11 before clipping.
                for (const TwRun& r : runs)
                    in_run |= y == 1 + r.y && x >= 3 + r.x0 && x < 3 + r.x1;
                const bool in_clip =
                    x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                ASSERT_EQ(page.at(x, y), in_run && in_clip ? kRed : 0u) << x << "," << y;
            }
        DeleteObject(rgn);
    }
}
