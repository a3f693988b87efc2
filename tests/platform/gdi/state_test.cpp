// Colours, coordinates, current position, clipping and pixels.
#include "page.h"

#include "gdi/dc.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A COLORREF keeps red in its lowest byte, a page pixel keeps blue there, so each conversion swaps
// the two and leaves green in place.
TEST(Colours, ColorrefAndPixelSwapRedAndBlue) {
    EXPECT_EQ(tw::gdi::pixel_from_colorref(RGB(0x12, 0x34, 0x56)), 0x00123456u);
    EXPECT_EQ(tw::gdi::colorref_from_pixel(0x00123456u), RGB(0x12, 0x34, 0x56));
    Page page(4, 4);
    SetPixelV(page.dc, 1, 1, RGB(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(page.bits()[4 + 1], 0x00AABBCCu);
    EXPECT_EQ(GetPixel(page.dc, 1, 1), RGB(0xAA, 0xBB, 0xCC));
    // The high byte of a COLORREF never reaches the page.
    EXPECT_EQ(SetPixel(page.dc, 2, 2, 0x03102030), 0x00102030u);
    // 0x03102030 has red 0x30, green 0x20 and blue 0x10, which the page stores as 0x00302010. The
    // 0x03 is dropped.
    EXPECT_EQ(page.bits()[8 + 2], 0x00302010u);
}

TEST(Coordinates, ViewportOriginConvertsBothWays) {
    Page page;
    POINT old{1, 1};
    EXPECT_TRUE(SetViewportOrgEx(page.dc, 100, 50, &old));
    EXPECT_EQ(old.x, 0);
    EXPECT_EQ(old.y, 0);
    POINT pts[2] = {{0, 0}, {-7, 9}};
    LPtoDP(page.dc, pts, 2);
    // Device is logical plus origin: -7 + 100 = 93 and 9 + 50 = 59. DPtoLP subtracts the same
    // origin.
    EXPECT_EQ(pts[0].x, 100);
    EXPECT_EQ(pts[0].y, 50);
    EXPECT_EQ(pts[1].x, 93);
    EXPECT_EQ(pts[1].y, 59);
    DPtoLP(page.dc, pts, 2);
    EXPECT_EQ(pts[1].x, -7);
    EXPECT_EQ(pts[1].y, 9);
    // Extreme values saturate instead of wrapping.
    POINT far{INT_MAX, INT_MIN};
    LPtoDP(page.dc, &far, 1);
    // INT_MAX + 100 does not fit and stays at INT_MAX, while INT_MIN + 50 fits and is exact. Each
    // axis is limited on its own.
    EXPECT_EQ(far.x, INT_MAX);
    EXPECT_EQ(far.y, INT_MIN + 50);
    SetViewportOrgEx(page.dc, INT_MIN, 0, nullptr);
    POINT q{-1, 0};
    LPtoDP(page.dc, &q, 1);
    EXPECT_EQ(q.x, INT_MIN);
}

TEST(Coordinates, DrawingAndPixelsUseTheOrigin) {
    Page page;
    page.clear(0);
    SetViewportOrgEx(page.dc, 10, 5, nullptr);
    SetPixelV(page.dc, 1, 1, RGB(255, 0, 0));
    EXPECT_EQ(page.at(11, 6), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(page.dc, 1, 1), RGB(255, 0, 0));
    // With the origin at (10, 5) this covers device columns 10 and 11 and rows 5 and 6, so (12, 7)
    // stays untouched.
    RECT r{0, 0, 2, 2};
    FillRect(page.dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(page.at(10, 5), RGB(255, 255, 255));
    EXPECT_EQ(page.at(12, 7), 0u);
    // Points that only the origin brings onto the page are drawn.
    SetViewportOrgEx(page.dc, INT_MAX, INT_MAX, nullptr);
    // INT_MIN + 1 + INT_MAX is 0, so this far point lands on the page's first pixel. Rejecting it
    // by its logical value, before adding the origin, would lose it.
    EXPECT_TRUE(SetPixelV(page.dc, INT_MIN + 1, INT_MIN + 1, RGB(0, 255, 0)));
    EXPECT_EQ(page.at(0, 0), RGB(0, 255, 0));
    EXPECT_FALSE(SetPixelV(page.dc, INT_MAX, INT_MAX, RGB(0, 255, 0))); // no wrap-around
}

TEST(Position, MoveToReturnsOldAndLineToMovesIt) {
    Page page;
    POINT old{};
    MoveToEx(page.dc, 3, 4, &old);
    EXPECT_EQ(old.x, 0);
    MoveToEx(page.dc, 5, 6, &old);
    EXPECT_EQ(old.x, 3);
    EXPECT_EQ(old.y, 4);
    // The current position becomes the end point exactly as given, although that lies far off the
    // page.
    LineTo(page.dc, INT_MAX, INT_MIN);
    POINT cur{};
    GetCurrentPositionEx(page.dc, &cur);
    EXPECT_EQ(cur.x, INT_MAX);
    EXPECT_EQ(cur.y, INT_MIN);
}

TEST(Clip, RegionExcludesRightAndBottomEdges) {
    Page page(16, 16);
    page.clear(0);
    HRGN rgn = CreateRectRgn(2, 3, 6, 8);
    EXPECT_EQ(SelectClipRgn(page.dc, rgn), SIMPLEREGION);
    DeleteObject(rgn); // the context keeps its own copy
    RECT all{0, 0, 16, 16};
    FillRect(page.dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    // Columns 2 to 5 and rows 3 to 7 are inside: four by five.
    EXPECT_EQ(page.count(RGB(255, 255, 255)), 4 * 5);
    EXPECT_EQ(page.at(2, 3), RGB(255, 255, 255));
    EXPECT_EQ(page.at(5, 7), RGB(255, 255, 255));
    EXPECT_EQ(page.at(6, 7), 0u);
    EXPECT_EQ(page.at(5, 8), 0u);
}

TEST(Clip, ClipRegionIsInDeviceCoordinates) {
    Page page(16, 16);
    page.clear(0);
    HRGN rgn = CreateRectRgn(4, 4, 8, 8);
    SelectClipRgn(page.dc, rgn);
    SetViewportOrgEx(page.dc, 4, 4, nullptr);
    RECT r{0, 0, 16, 16};
    FillRect(page.dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(page.count(RGB(255, 255, 255)), 16);
    // The count alone would not settle it: a clip moved by the origin would also pass 16 pixels,
    // but at 8 to 11, leaving (4, 4) black.
    EXPECT_EQ(page.at(4, 4), RGB(255, 255, 255));
    DeleteObject(rgn);
}

TEST(Clip, GetClipRgnReportsAndCopies) {
    Page page;
    HRGN holder = CreateRectRgn(0, 0, 5, 5);
    // The result is 0 when no clip is set, 1 when the clip was copied into the given region, and
    // -1 on failure, as for the null region below.
    EXPECT_EQ(GetClipRgn(page.dc, holder), 0);
    HRGN rgn = CreateRectRgn(7, 1, 3, 9); // corners in any order
    SelectClipRgn(page.dc, rgn);
    EXPECT_EQ(GetClipRgn(page.dc, holder), 1);
    RECT box{};
    GetRgnBox(holder, &box);
    // The region was made from corners (7, 1) and (3, 9), and its box comes back ordered, with
    // left below right.
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.top, 1);
    EXPECT_EQ(box.right, 7);
    EXPECT_EQ(box.bottom, 9);
    SelectClipRgn(page.dc, nullptr);
    EXPECT_EQ(GetClipRgn(page.dc, holder), 0);
    EXPECT_EQ(GetClipRgn(page.dc, nullptr), -1);
    DeleteObject(rgn);
    DeleteObject(holder);
}

TEST(Pixels, OutsideThePageOrClipAreInvalid) {
    Page page(8, 8);
    page.clear(RGB(1, 1, 1));
    HRGN rgn = CreateRectRgn(2, 2, 4, 4);
    SelectClipRgn(page.dc, rgn);
    DeleteObject(rgn);
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{2, 2, true},       {3, 3, true},    {4, 3, false}, {3, 4, false},
                 {1, 2, false},      {-1, -1, false}, {8, 0, false}, {INT_MAX, INT_MAX, false},
                 {INT_MIN, 2, false}};
    for (const Case& c : cases) {
        // The pixel is read before it is written, so both calls meet the same clip. CLR_INVALID
        // has its high byte set, so no page colour can be mistaken for it.
        EXPECT_EQ(GetPixel(page.dc, c.x, c.y) != CLR_INVALID, c.inside) << c.x << "," << c.y;
        EXPECT_EQ(SetPixelV(page.dc, c.x, c.y, RGB(9, 9, 9)) != FALSE, c.inside);
    }
    // Just (2, 2) and (3, 3) lie inside the clip, so the refused writes changed nothing.
    EXPECT_EQ(page.count(RGB(9, 9, 9)), 2);
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
}

// The view holds what SetPixelV and GetPixel use: the bitmap's pixels, the
// clip and the origin as they stand when it is taken.
TEST(Pixels, AViewShowsThePixelsClipAndOriginOfTheContext) {
    Page page(8, 6);
    page.clear(RGB(1, 1, 1));
    HRGN rgn = CreateRectRgn(2, 1, 7, 5);
    SelectClipRgn(page.dc, rgn);
    DeleteObject(rgn);
    SetViewportOrgEx(page.dc, 3, 2, nullptr);
    TwPixelView view;
    ASSERT_TRUE(TwGetPixelView(page.dc, &view));
    EXPECT_EQ(view.bits, page.bits());
    // The stride counts pixels, not bytes, so row times stride plus column indexes the bits
    // directly.
    EXPECT_EQ(view.stride, 8);
    EXPECT_EQ(view.clip.left, 2);
    EXPECT_EQ(view.clip.top, 1);
    EXPECT_EQ(view.clip.right, 7);
    EXPECT_EQ(view.clip.bottom, 5);
    EXPECT_EQ(view.origin.x, 3);
    EXPECT_EQ(view.origin.y, 2);
    // The view points at the page's own pixels and is indexed in device coordinates, so whoever
    // writes through it must add the origin and keep to the clip. Logical (1, 1) plus origin (3,
    // 2) is device (4, 3), which GetPixel then reads back.
    view.bits[3 * view.stride + 4] = TwPixelOfColor(RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(page.dc, 1, 1), RGB(10, 20, 30));
    EXPECT_EQ(TwColorOfPixel(page.bits()[3 * 8 + 4]), RGB(10, 20, 30));

    SelectClipRgn(page.dc, nullptr); // the whole bitmap again
    // A view does not follow later changes to the context, so it is taken again after the clip is
    // removed.
    ASSERT_TRUE(TwGetPixelView(page.dc, &view));
    EXPECT_EQ(view.clip.right, 8);
    EXPECT_EQ(view.clip.bottom, 6);
    EXPECT_FALSE(TwGetPixelView(nullptr, &view));
    EXPECT_FALSE(TwGetPixelView(page.dc, nullptr));
}

TEST(Modes, SettersReturnThePreviousValue) {
    Page page;
    // The first values returned are a new context's defaults: black text, white background,
    // opaque, copy pen.
    EXPECT_EQ(SetTextColor(page.dc, RGB(1, 2, 3)), 0u);
    EXPECT_EQ(SetTextColor(page.dc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(page.dc, RGB(4, 5, 6)), 0xFFFFFFu);
    EXPECT_EQ(SetBkMode(page.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(page.dc, 7), 0); // not a mode: unchanged
    EXPECT_EQ(GetBkMode(page.dc), TRANSPARENT);
    EXPECT_EQ(SetROP2(page.dc, R2_XORPEN), R2_COPYPEN);
    // Valid mix modes start at 1, so 0 is refused, and the returned 0 cannot be taken for a
    // previous mode.
    EXPECT_EQ(SetROP2(page.dc, 0), 0);
    EXPECT_EQ(GetROP2(page.dc), R2_XORPEN);
}

} // namespace
