// getimage: the header and the rows it writes.
#include "draw_window.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

// The layout getimage writes at the start of the buffer: four 4-byte fields, two 2-byte fields and
// one more of 4 bytes, 24 in all. The pixel rows follow directly.
struct Header {
    int32_t type, width, height, width_bytes;
    uint16_t planes, bits_pixel;
    uint32_t bits;
};
static_assert(sizeof(Header) == 24);

// Both corners are inclusive. The 0xAB fill makes a byte that getimage leaves unwritten differ
// from a black pixel.
std::vector<uint8_t> Get(int l, int t, int r, int b) {
    std::vector<uint8_t> buf(imagesize(l, t, r, b), 0xAB);
    getimage(l, t, r, b, buf.data());
    return buf;
}

Header HeaderOf(const std::vector<uint8_t>& buf) {
    Header h;
    std::memcpy(&h, buf.data(), sizeof h);
    return h;
}

// Pixel (x, y) of a buffer as bytes blue, green, red.
COLORREF PixelOf(const std::vector<uint8_t>& buf, int x, int y) {
    const Header h = HeaderOf(buf);
    // Rows run top-down, width_bytes apart. With 40-byte rows, pixel (2, 1) starts at 24 + 40 + 8
    // = 72.
    const uint8_t* p = buf.data() + 24 + static_cast<size_t>(y) * h.width_bytes + x * 4;
    return RGB(p[2], p[1], p[0]);
}

using GetImage = DrawWindow;

TEST_F(GetImage, HeaderDescribesThePictureAndItsOwnPixels) {
    // Columns 3 to 12 are 10 pixels and rows 4 to 8 are 5; 10 pixels of 4 bytes make the 40-byte
    // row.
    std::vector<uint8_t> buf = Get(3, 4, 12, 8);
    const Header h = HeaderOf(buf);
    EXPECT_EQ(h.type, 0);
    EXPECT_EQ(h.width, 10);
    EXPECT_EQ(h.height, 5);
    EXPECT_EQ(h.width_bytes, 40);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bits_pixel, 32);
    // The field is 32 bits wide, so it holds just the low half of a 64-bit address.
    EXPECT_EQ(h.bits, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(buf.data() + 24)));
}

TEST_F(GetImage, CopiesOnePixel) {
    putpixel(10, 10, RED);
    std::vector<uint8_t> buf = Get(10, 10, 10, 10);
    ASSERT_EQ(buf.size(), 28u);
    EXPECT_EQ(PixelOf(buf, 0, 0), converttorgb(RED));
}

// The distance between the corners gives the size, 20 - 10 + 1 = 11, but the picture extends right
// and down from the first corner. It covers 20 to 30, so page pixel (30, 30) lands at (10, 10).
TEST_F(GetImage, ReversedCornersStartAtTheFirstCorner) {
    putpixel(20, 20, WHITE); // the first corner: top-left of the picture
    putpixel(30, 30, YELLOW);
    putpixel(10, 10, GREEN); // the second corner lies outside the picture
    std::vector<uint8_t> buf = Get(20, 20, 10, 10);
    const Header h = HeaderOf(buf);
    ASSERT_EQ(h.width, 11);
    ASSERT_EQ(h.height, 11);
    EXPECT_EQ(PixelOf(buf, 0, 0), converttorgb(WHITE));
    EXPECT_EQ(PixelOf(buf, 10, 10), converttorgb(YELLOW));
}

TEST_F(GetImage, IsRelativeToTheViewportAndLeavesThePage) {
    putpixel(100, 60, LIGHTCYAN);
    setviewport(100, 60, 150, 110, 1);
    std::vector<uint8_t> buf = Get(0, 0, 3, 3);
    EXPECT_EQ(PixelOf(buf, 0, 0), converttorgb(LIGHTCYAN));
    setviewport(0, 0, kWidth - 1, kHeight - 1, 1);
    // Reading must not alter the page.
    EXPECT_EQ(PagePixel(0, 100, 60), converttorgb(LIGHTCYAN));
}

TEST_F(GetImage, PixelsOffThePageReadBlack) {
    setbkcolor(BLUE);
    cleardevice();
    // A 4 x 4 picture with two columns and two rows on the page: (2, 0) lies past the right edge
    // and (0, 3) below the bottom.
    std::vector<uint8_t> buf = Get(kWidth - 2, kHeight - 2, kWidth + 1, kHeight + 1);
    EXPECT_EQ(PixelOf(buf, 0, 0), converttorgb(BLUE));
    EXPECT_EQ(PixelOf(buf, 1, 1), converttorgb(BLUE));
    EXPECT_EQ(PixelOf(buf, 2, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(buf, 0, 3), RGB(0, 0, 0));
}

TEST_F(GetImage, FarCornersStayBounded) {
    // Small rectangles far away, and a rectangle whose size fits no buffer.
    for (int at : {INT_MAX - 3, INT_MIN}) {
        // INT_MAX - 3 + 3 is just INT_MAX, so the test's own sums do not overflow.
        std::vector<uint8_t> buf = Get(at, at, at + 3, at + 3);
        ASSERT_EQ(buf.size(), 24u + 4 * 16);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(PixelOf(buf, x, y), 0u);
    }
    uint8_t untouched[32];
    std::memset(untouched, 0x5A, sizeof untouched);
    // Each side would be 2^32 pixels. Nothing may be written, not even the header, which the
    // 32-byte array could hold.
    getimage(INT_MIN, INT_MIN, INT_MAX, INT_MAX, untouched);
    for (uint8_t b : untouched)
        EXPECT_EQ(b, 0x5A);
}

} // namespace
