// putimage: the five operations, placement, clipping, pages and refresh.
#include "draw_window.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> Get(int l, int t, int r, int b) {
    std::vector<uint8_t> buf(imagesize(l, t, r, b));
    getimage(l, t, r, b, buf.data());
    return buf;
}

// A 4 x 3 picture of known colours at the page's top-left corner.
std::vector<uint8_t> Sprite() {
    // Clears the active page before drawing and again after the capture, so a test must call this
    // before it draws its own background.
    cleardevice();
    // Red depends on the column and green on the row, so each pixel is distinct and a shifted or
    // swapped copy shows. Pixel (3, 2) is 150, 140, 90, or 0x968C5A.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            putpixel(x, y, COLOR(40 * x + 30, 60 * y + 20, 0x5A));
    std::vector<uint8_t> buf = Get(0, 0, 3, 2);
    cleardevice();
    return buf;
}

class PutImage : public DrawWindow {
  protected:
    // The page pixel's value in the page format (0x00RRGGBB).
    uint32_t Value(int x, int y) const {
        // A COLORREF has red in its low byte, so red and blue change places here.
        const COLORREF c = PagePixel(0, x, y);
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    // The page's pixel rows, without the header.
    static std::vector<uint8_t> Page() {
        // getimage works relative to the viewport, so this needs the viewport at the page's
        // origin.
        std::vector<uint8_t> buf = Get(0, 0, kWidth - 1, kHeight - 1);
        return {buf.begin() + 24, buf.end()};
    }
    // Repeats the colour formula of Sprite; the two must change together.
    static uint32_t SpriteValue(int x, int y) {
        return (uint32_t(40 * x + 30) << 16) | (uint32_t(60 * y + 20) << 8) | 0x5A;
    }
};

struct OpCase {
    int op;
    // Both values are 0x00RRGGBB. The result may have high bits set, as ~s does, and the test
    // masks them off.
    uint32_t (*combine)(uint32_t src, uint32_t dst);
};

class PutImageOps : public PutImage, public ::testing::WithParamInterface<OpCase> {};

// With XOR, sprite pixel (0, 0) gives 0x1E145A ^ 0xF0963C = 0xEE8266.
TEST_P(PutImageOps, CombineBitByBit) {
    std::vector<uint8_t> sprite = Sprite();
    const uint32_t under = 0xF0963C;
    setfillstyle(SOLID_FILL, COLOR(0xF0, 0x96, 0x3C));
    bar(0, 0, kWidth, kHeight);
    putimage(10, 20, sprite.data(), GetParam().op);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Value(10 + x, 20 + y),
                      GetParam().combine(SpriteValue(x, y), under) & 0xFFFFFF)
                << x << "," << y;
    // Neighbours just left of, right of and below the 4 x 3 picture at (10, 20) must keep the
    // background.
    EXPECT_EQ(Value(9, 20), under);
    EXPECT_EQ(Value(14, 22), under);
    EXPECT_EQ(Value(10, 23), under);
}

// 5 and -1 are no known operation and are expected to leave the page as it was.
INSTANTIATE_TEST_SUITE_P(
    Operations, PutImageOps,
    ::testing::Values(OpCase{COPY_PUT, [](uint32_t s, uint32_t) { return s; }},
                      OpCase{XOR_PUT, [](uint32_t s, uint32_t d) { return s ^ d; }},
                      OpCase{OR_PUT, [](uint32_t s, uint32_t d) { return s | d; }},
                      OpCase{AND_PUT, [](uint32_t s, uint32_t d) { return s & d; }},
                      OpCase{NOT_PUT, [](uint32_t s, uint32_t) { return ~s; }},
                      OpCase{5, [](uint32_t, uint32_t d) { return d; }},
                      OpCase{-1, [](uint32_t, uint32_t d) { return d; }}));

TEST_F(PutImage, XorTwiceRestoresThePage) {
    std::vector<uint8_t> sprite = Sprite();
    setcolor(LIGHTMAGENTA);
    circle(30, 30, 12);
    const std::vector<uint8_t> before = Page();
    putimage(25, 25, sprite.data(), XOR_PUT);
    EXPECT_NE(Page(), before);
    // (d ^ s) ^ s is d again. The inequality above rules out passing because nothing was drawn.
    putimage(25, 25, sprite.data(), XOR_PUT);
    EXPECT_EQ(Page(), before);
}

TEST_F(PutImage, ACopiedBufferPutsTheSamePicture) {
    std::vector<uint8_t> sprite = Sprite();
    void* moved = std::malloc(sprite.size());
    std::memcpy(moved, sprite.data(), sprite.size());
    // The copied header still carries the address of the first buffer's pixels. Zeroing them makes
    // a put that follows that address draw black, so the pixels must come from the buffer passed
    // in.
    sprite.assign(sprite.size(), 0); // the first buffer is gone
    putimage(50, 40, moved, COPY_PUT);
    std::free(moved);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Value(50 + x, 40 + y), SpriteValue(x, y));
}

TEST_F(PutImage, AnyOperationRepaintsTheWholeWindow) {
    std::vector<uint8_t> sprite = Sprite();
    // Even with automatic refreshing off, one put marks the whole window, not just the 4 x 3 area,
    // and so does operation 5, which draws nothing.
    setrefreshingbgi(false);
    for (int op : {int{COPY_PUT}, 5}) {
        const std::vector<RECT> marked = Invalidations([&] { putimage(5, 5, sprite.data(), op); });
        ASSERT_EQ(marked.size(), 1u) << op;
        EXPECT_EQ(marked[0], (RECT{0, 0, kWidth, kHeight})) << op;
    }
}

TEST_F(PutImage, OnAHiddenPageChangesOnlyThatPage) {
    // The sprite is captured on page 0 before page 1 becomes active. Page 0 stays the visible one,
    // so the put has nothing to repaint.
    std::vector<uint8_t> sprite = Sprite();
    setactivepage(1);
    cleardevice();
    const std::vector<RECT> marked =
        Invalidations([&] { putimage(7, 8, sprite.data(), COPY_PUT); });
    EXPECT_TRUE(marked.empty());
    EXPECT_EQ(PagePixel(1, 7, 8), converttorgb(COLOR(30, 20, 0x5A)));
    EXPECT_EQ(PagePixel(0, 7, 8), 0u);
}

TEST_F(PutImage, PlacedAtTheViewportOriginAndClippedToIt) {
    std::vector<uint8_t> sprite = Sprite();
    setviewport(100, 100, 102, 150, 1); // clips to columns 100 and 101
    putimage(0, 0, sprite.data(), COPY_PUT);
    setviewport(0, 0, kWidth - 1, kHeight - 1, 1);
    EXPECT_EQ(Value(100, 100), SpriteValue(0, 0));
    EXPECT_EQ(Value(101, 102), SpriteValue(1, 2));
    EXPECT_EQ(Value(102, 100), 0u);
    EXPECT_EQ(Value(103, 101), 0u);

    setviewport(100, 100, 102, 150, 0); // not clipping: the page's edges alone
    putimage(0, 0, sprite.data(), COPY_PUT);
    setviewport(0, 0, kWidth - 1, kHeight - 1, 1);
    // Without clipping, column 3 of the sprite passes the viewport's right edge at 102 and lands
    // on 103.
    EXPECT_EQ(Value(103, 102), SpriteValue(3, 2));
}

TEST_F(PutImage, FarOrPartlyOffThePageStaysBounded) {
    std::vector<uint8_t> sprite = Sprite();
    putimage(-2, -1, sprite.data(), COPY_PUT); // cut at the top-left edges
    // Page pixel (0, 0) shows sprite pixel (0 + 2, 0 + 1). Page column 2 would need sprite column
    // 4, which does not exist, so it stays black.
    EXPECT_EQ(Value(0, 0), SpriteValue(2, 1));
    EXPECT_EQ(Value(1, 1), SpriteValue(3, 2));
    EXPECT_EQ(Value(2, 0), 0u);
    putimage(kWidth - 1, kHeight - 1, sprite.data(), COPY_PUT);
    EXPECT_EQ(Value(kWidth - 1, kHeight - 1), SpriteValue(0, 0));
    // Adding the sprite's width of 4 to INT_MAX or INT_MAX - 2 exceeds an int, so clipping must
    // not depend on that sum.
    for (int at : {INT_MAX, INT_MIN, INT_MAX - 2})
        putimage(at, at, sprite.data(), XOR_PUT);
    EXPECT_EQ(Value(5, 5), 0u);

    // A large picture put far off the page, and a header claiming a huge
    // picture: only the page's pixels are visited.
    std::vector<uint8_t> big = Get(0, 0, 2999, 2999);
    putimage(INT_MIN + 10, 50, big.data(), COPY_PUT);
    // Only the last 10 columns and rows reach the page, since -2990 + 3000 = 10. Page pixel (5, 5)
    // takes pixel (2995, 2995) of the big picture, which is black.
    putimage(-2990, -2990, big.data(), COPY_PUT);
    EXPECT_EQ(Value(5, 5), 0u);
}

TEST_F(PutImage, AHeaderNoBufferCanHavePutsNothing) {
    // Garbage where a header should be: sizes beyond what imagesize answers.
    for (uint8_t fill : {0x7F, 0x40}) {
        // Width and height read as 0x7F7F7F7F or 0x40404040. Four times the latter no longer fits
        // 32 bits and would wrap to a smaller row size. The buffer has only 4072 bytes after the
        // header, so the put must give up before it reads pixels.
        std::vector<uint8_t> junk(4096, fill);
        putimage(0, 0, junk.data(), COPY_PUT);
        EXPECT_EQ(Value(0, 0), 0u) << int(fill);
        EXPECT_EQ(Value(kWidth - 1, kHeight - 1), 0u) << int(fill);
    }
}

} // namespace
