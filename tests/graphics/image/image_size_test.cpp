// imagesize: header plus rows of whole 16-bit words, for any corner order.
#include "draw_window.h"

#include <climits>

namespace {

struct SizeCase {
    int left, top, right, bottom;
    unsigned expected;
};

class ImageSize : public DrawWindow, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ImageSize, IsHeaderPlusRows) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(imagesize(c.left, c.top, c.right, c.bottom), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, ImageSize,
    ::testing::Values(SizeCase{10, 10, 10, 10, 28},           // one pixel
                      SizeCase{0, 0, 639, 479, 1228824},      // 480 rows of 2560 bytes
                      SizeCase{20, 20, 10, 10, 24 + 11 * 44}, // reversed corners
                      SizeCase{10, 0, 12, 0, 24 + 12},        // three pixels in a row
                      SizeCase{-5, -5, 5, 5, 24 + 11 * 44},   // off the page
                      SizeCase{0, 0, 9999, 9999, 400000024u}, // large but fits
                      SizeCase{0, 0, INT_MAX, 0, UINT_MAX},   // row beyond 32 bits
                      SizeCase{INT_MIN, INT_MIN, INT_MAX, INT_MAX, UINT_MAX}));

} // namespace
