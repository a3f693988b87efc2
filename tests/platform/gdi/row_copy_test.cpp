// BitBlt SRCCOPY between two pages copies rows in wide steps with a tail:
// every width and alignment must copy exactly its block and nothing beside it.
#include "page.h"

#include <gtest/gtest.h>

namespace {

TEST(RowCopy, EveryWidthAndAlignmentCopiesExactlyItsBlock) {
    constexpr int kW = 160, kH = 3;
    Page src(kW, kH), dst(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            src.bits()[y * kW + x] = 0x010000u * (x & 0xFF) + 0x100u * y + 7;
    for (int width = 0; width <= 140; ++width) {
        for (int shift : {0, 1, 3, 8, 13}) {
            dst.clear(RGB(9, 9, 9));
            const int sx = shift, dx = (shift * 7) % 17;
            ASSERT_TRUE(BitBlt(dst.dc, dx, 1, width, 1, src.dc, sx, 1, SRCCOPY));
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const bool inside = y == 1 && x >= dx && x < dx + width;
                    const uint32_t want = inside ? src.bits()[y * kW + x - dx + sx] : 0x090909u;
                    ASSERT_EQ(dst.bits()[y * kW + x], want)
                        << "width " << width << " from " << sx << " to " << dx << " at " << x << ","
                        << y;
                }
        }
    }
}

} // namespace
