// Fonts through the drawing-object calls, with the text service linked in.
#include "twplatform.h"

#include "kernel/object.h"

#include <gtest/gtest.h>

namespace {

// Checks that fonts follow the lifetime rules of other drawing objects: a new memory context
// already holds the stock font, deleting that font succeeds but leaves it alive, and deleting a
// selected font waits until the context selects another.
TEST(Fonts, NewContextsStartWithTheStockFixedFontAndFontsDeleteLikeOtherObjects) {
    HFONT stock = (HFONT)GetStockObject(SYSTEM_FIXED_FONT);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(GetObjectType(stock), (DWORD)OBJ_FONT);
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), (HGDIOBJ)stock);
    EXPECT_TRUE(DeleteObject(stock)); // stock: kept
    EXPECT_EQ(GetObjectType(stock), (DWORD)OBJ_FONT);

    // Taken before the font is created, so the count stays one above it after the delete and falls
    // back only on reselecting the stock font.
    long fonts = tw::handle_live_count(tw::ObjKind::Font);
    HFONT f = CreateFontA(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, "Courier New");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(SelectObject(dc, f), (HGDIOBJ)stock);
    LOGFONTA lf{};
    EXPECT_EQ(GetObjectA(f, sizeof lf, &lf), (int)sizeof lf);
    EXPECT_EQ(lf.lfHeight, 20);
    EXPECT_TRUE(DeleteObject(f)); // selected: deferred
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Font), fonts + 1);
    SelectObject(dc, stock);
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Font), fonts);
    DeleteDC(dc);
}

} // namespace
