// Object lifetimes, selection, stock objects, bitmaps and their records.
#include "page.h"

#include "gdi/dc.h"
#include "kernel/object.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using tw::handle_live_count;
using tw::ObjKind;

namespace {

// Exercises how handles live and die: selecting returns the replaced object, deleting a selected
// object is put off until no context holds it, and stock objects outlive a delete. The lifetime
// tests construct a Counts before making the objects under test and compare it with a fresh one at
// the end. The member initialisers read the live counters, so constructing a Counts is what takes
// the snapshot, and a missed release shows as a difference. Further tests cover creation
// arguments, object records, bitmap bits and device capabilities.
struct Counts {
    long pens = handle_live_count(ObjKind::Pen);
    long brushes = handle_live_count(ObjKind::Brush);
    long bitmaps = handle_live_count(ObjKind::Bitmap);
    long regions = handle_live_count(ObjKind::Region);
    long dcs = handle_live_count(ObjKind::Dc);
    bool operator==(const Counts&) const = default;
};

// GoogleTest prints both sides with this when two snapshots differ, so a failure shows which kind
// of object leaked.
std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "pens " << c.pens << " brushes " << c.brushes << " bitmaps " << c.bitmaps
              << " regions " << c.regions << " dcs " << c.dcs;
}

class Objects : public ::testing::Test {
  protected:
    // A stock object first made after a snapshot would look like a leak in the final comparison.
    void SetUp() override { GetStockObject(WHITE_BRUSH); } // stock objects exist first
};

TEST_F(Objects, NewMemoryContextHasDocumentedDefaults) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm), (int)sizeof bm);
    // Until a bitmap is selected, a memory context holds a placeholder of one monochrome pixel.
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_EQ(GetTextColor(dc), 0u);
    EXPECT_EQ(GetBkColor(dc), 0xFFFFFFu);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // Starts away from zero so that the checks prove the calls wrote the point.
    POINT p{9, 9};
    GetViewportOrgEx(dc, &p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(GetObjectType(dc), (DWORD)OBJ_MEMDC);
    DeleteDC(dc);
}

TEST_F(Objects, SelectReturnsTheReplacedObjectOfEachKind) {
    Page page;
    HPEN p1 = CreatePen(PS_SOLID, 1, RGB(1, 2, 3)), p2 = CreatePen(PS_SOLID, 2, 0);
    HBRUSH b1 = CreateSolidBrush(RGB(4, 5, 6));
    EXPECT_EQ(SelectObject(page.dc, p1), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(page.dc, p2), (HGDIOBJ)p1);
    EXPECT_EQ(SelectObject(page.dc, b1), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(page.dc, OBJ_PEN), (HGDIOBJ)p2);
    EXPECT_EQ(GetCurrentObject(page.dc, OBJ_BRUSH), (HGDIOBJ)b1);
    HBITMAP other = CreateCompatibleBitmap(page.dc, 4, 4);
    // The page's own bitmap comes back here and is selected again on the next line, which leaves
    // other free to be deleted.
    EXPECT_EQ(SelectObject(page.dc, other), (HGDIOBJ)page.bitmap);
    EXPECT_EQ(SelectObject(page.dc, page.bitmap), (HGDIOBJ)other);
    // Both stock objects go back in first, so the deletes below act on objects that no context
    // holds.
    SelectObject(page.dc, GetStockObject(BLACK_PEN));
    SelectObject(page.dc, GetStockObject(WHITE_BRUSH));
    for (HGDIOBJ h : {(HGDIOBJ)p1, (HGDIOBJ)p2, (HGDIOBJ)b1, (HGDIOBJ)other})
        EXPECT_TRUE(DeleteObject(h));
}

TEST_F(Objects, SelectRejectsBadHandlesAndKeepsTheSelection) {
    Page page;
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    DeleteObject(pen);
    EXPECT_EQ(SelectObject(page.dc, pen), nullptr);     // stale
    EXPECT_EQ(SelectObject(page.dc, page.dc), nullptr); // not a drawing object
    EXPECT_EQ(SelectObject(nullptr, GetStockObject(BLACK_PEN)), nullptr);
    // None of the three refused calls may have replaced the default pen.
    EXPECT_EQ(GetCurrentObject(page.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
}

TEST_F(Objects, BitmapCannotBeInTwoContextsOrAWindowContext) {
    Page a, b;
    EXPECT_EQ(SelectObject(b.dc, a.bitmap), nullptr);
    // The refused call must leave b with its own bitmap, not with none.
    EXPECT_EQ(GetCurrentObject(b.dc, OBJ_BITMAP), (HGDIOBJ)b.bitmap);
    uint32_t px[4] = {};
    HDC win = tw::gdi::dc_create_for_surface({px, 2, 2, 2});
    EXPECT_EQ(SelectObject(win, b.bitmap), nullptr);
    tw::gdi::dc_destroy(win);
}

TEST_F(Objects, StockObjectsSurviveDeleteObject) {
    for (int i : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                  WHITE_PEN, BLACK_PEN, NULL_PEN, DEFAULT_PALETTE}) {
        HGDIOBJ h = GetStockObject(i);
        ASSERT_NE(h, nullptr) << i;
        EXPECT_TRUE(DeleteObject(h)) << i;
        EXPECT_NE(GetObjectType(h), 0u) << i;
        // The same handle has to come back, not a newly made replacement.
        EXPECT_EQ(GetStockObject(i), h) << i;
    }
    LOGBRUSH lb{};
    GetObjectA(GetStockObject(GRAY_BRUSH), sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, RGB(128, 128, 128));
    EXPECT_EQ(GetStockObject(9), nullptr); // no such stock object
}

TEST_F(Objects, DeletingSelectedObjectsIsDeferredUntilDeselected) {
    // Taken before the page exists, so the page's context and bitmap must also be gone by the
    // final comparison. That is why the page lives in an inner block.
    Counts before;
    {
        Page page;
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(page.dc, pen);
        SelectObject(page.dc, brush);
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(brush));
        // Still usable: drawing reads the pen and brush objects.
        page.clear(0);
        Rectangle(page.dc, 2, 2, 10, 10);
        // The rectangle's corner at (2, 2) belongs to the outline and shows the pen, while (5, 5)
        // lies inside and shows the brush.
        EXPECT_EQ(page.at(2, 2), RGB(255, 0, 0));
        EXPECT_EQ(page.at(5, 5), RGB(0, 0, 255));
        // An object whose delete is pending still counts as live.
        EXPECT_EQ(handle_live_count(ObjKind::Pen), before.pens + 1);
        // Deselecting reclaims them.
        SelectObject(page.dc, GetStockObject(BLACK_PEN));
        EXPECT_EQ(handle_live_count(ObjKind::Pen), before.pens);
        EXPECT_EQ(GetObjectType(pen), 0u);
        // Replacing the pen releases only the pen. The brush is still selected and waits for the
        // context to go.
        EXPECT_EQ(handle_live_count(ObjKind::Brush), before.brushes + 1);
    } // DeleteDC lets go of the brush, which was deleted already
    EXPECT_EQ(Counts{}, before);
}

TEST_F(Objects, DeletedSelectedBitmapStaysDrawableUntilDeselected) {
    Counts before;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateCompatibleBitmap(dc, 8, 8);
    HGDIOBJ old = SelectObject(dc, bm);
    EXPECT_TRUE(DeleteObject(bm));
    // (7, 7) is the last pixel of the 8 x 8 bitmap, so the write reaches the far end of its
    // memory.
    EXPECT_TRUE(SetPixelV(dc, 7, 7, RGB(1, 2, 3))); // ASan: pixels not freed
    EXPECT_EQ(GetPixel(dc, 7, 7), RGB(1, 2, 3));
    SelectObject(dc, old);
    EXPECT_EQ(GetObjectType(bm), 0u);
    DeleteDC(dc);
    EXPECT_EQ(Counts{}, before);
}

TEST_F(Objects, ObjectSelectedInTwoContextsLivesUntilBothLetGo) {
    Page a, b;
    // Taken after the pages are made, because both outlive the comparison at the end of the test.
    Counts before;
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    SelectObject(a.dc, brush);
    SelectObject(b.dc, brush);
    DeleteObject(brush);
    // The first release must not reclaim the brush, since b still holds it. The second one does.
    SelectObject(a.dc, GetStockObject(WHITE_BRUSH));
    EXPECT_NE(GetObjectType(brush), 0u);
    SelectObject(b.dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(Counts{}, before);
}

TEST_F(Objects, CreateDeleteLoopsReturnToBaseline) {
    Counts before;
    for (int i = 0; i < 200; ++i) {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bm = CreateCompatibleBitmap(dc, 16, 16);
        HGDIOBJ old_bm = SelectObject(dc, bm);
        DWORD dashes[] = {3, 4};
        LOGBRUSH lb{BS_SOLID, RGB(i, 0, 0), 0};
        HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 3,
                                &lb, 2, dashes);
        // The library's pattern: select the new object, delete the old one.
        DeleteObject(SelectObject(dc, pen));
        DeleteObject(SelectObject(dc, CreateHatchBrush(HS_CROSS, 0)));
        HRGN rgn = CreateRectRgn(0, 0, 5, 5);
        SelectClipRgn(dc, rgn);
        DeleteObject(rgn);
        LineTo(dc, 10, 10);
        SelectObject(dc, old_bm);
        DeleteObject(bm);
        // Now the returned object is the round's own pen, no longer selected, so it is reclaimed
        // at once. The next line does the same for the hatch brush.
        DeleteObject(SelectObject(dc, GetStockObject(BLACK_PEN)));
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
        DeleteDC(dc);
    }
    EXPECT_EQ(Counts{}, before);
}

TEST_F(Objects, BitmapSizes) {
    // A zero side is accepted and a negative one is a parameter error. Sizes that are valid but
    // too large report lack of memory: 1 << 20 by 1 << 20 is 2^40 pixels, or 2^42 bytes at 32 bits
    // each. The largest int squared also checks that the size calculation does not wrap round to
    // something small.
    struct Case {
        int w, h;
        bool ok;
        DWORD error;
    } cases[] = {
        {0, 0, true, 0},
        {0, 5, true, 0},
        {7, 0, true, 0},
        {-1, 5, false, ERROR_INVALID_PARAMETER},
        {5, -2147483647 - 1, false, ERROR_INVALID_PARAMETER},
        {2147483647, 2147483647, false, ERROR_NOT_ENOUGH_MEMORY},
        {1 << 20, 1 << 20, false, ERROR_NOT_ENOUGH_MEMORY},
        {2147483647, 1, false, ERROR_NOT_ENOUGH_MEMORY},
    };
    Counts before;
    for (const Case& c : cases) {
        // Cleared so that an error left by an earlier case cannot satisfy the check.
        SetLastError(0);
        HBITMAP bm = CreateCompatibleBitmap(nullptr, c.w, c.h);
        EXPECT_EQ(bm != nullptr, c.ok) << c.w << " x " << c.h;
        if (!c.ok) {
            EXPECT_EQ(GetLastError(), c.error) << c.w << " x " << c.h;
            continue;
        }
        BITMAP rec{};
        EXPECT_EQ(GetObjectA(bm, sizeof rec, &rec), (int)sizeof rec);
        EXPECT_EQ(rec.bmWidth, c.w);
        EXPECT_EQ(rec.bmHeight, c.h);
        // Each accepted case has a zero side, so there are no bytes to copy even though the buffer
        // has room for 100.
        EXPECT_EQ(GetBitmapBits(bm, 100, std::vector<char>(100).data()), 0);
        DeleteObject(bm);
    }
    EXPECT_EQ(Counts{}, before);
}

TEST_F(Objects, EmptyBitmapSelectedDrawsNothingAndReadsInvalid) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateCompatibleBitmap(dc, 0, 0);
    HGDIOBJ old = SelectObject(dc, bm);
    // A null result would mean the empty bitmap was refused, and the drawing below would then hit
    // the placeholder bitmap.
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(SetPixelV(dc, 0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    RECT r{-5, -5, 5, 5};
    // FillRect reports success although no pixel can be written, unlike SetPixelV above.
    EXPECT_EQ(FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH)), 1);
    Rectangle(dc, 0, 0, 3, 3);
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
}

TEST_F(Objects, BitmapRecordAndBitsRoundTrip) {
    HBITMAP colour = CreateCompatibleBitmap(nullptr, 3, 2);
    BITMAP rec{};
    // The library reads the record without bmBits (24 bytes).
    ASSERT_EQ(GetObjectA(colour, 24, &rec), 24);
    // Three pixels of 4 bytes each make 12 bytes per row, so the two rows hold the 24 bytes copied
    // below.
    EXPECT_EQ(rec.bmWidthBytes, 12);
    EXPECT_EQ(rec.bmPlanes, 1);
    EXPECT_EQ(rec.bmBitsPixel, 32);
    // A buffer too short for the record yields 0, not a partial record.
    EXPECT_EQ(GetObjectA(colour, 8, &rec), 0);
    uint32_t in[6] = {0x00112233, 0x00445566, 0x00778899, 1, 2, 3}, out[6] = {};
    EXPECT_EQ(SetBitmapBits(colour, sizeof in, in), 24);
    EXPECT_EQ(GetBitmapBits(colour, sizeof out, out), 24);
    EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
    EXPECT_EQ(GetBitmapBits(colour, 5, out), 5); // short buffer: only what fits
    DeleteObject(colour);

    // Monochrome rows are WORD-aligned: 10 pixels take 2 bytes per row.
    const BYTE mono_bits[] = {0xC0, 0x40, 0x80, 0x00};
    // The tenth pixel is bit 0x40 of a row's second byte, so the first row sets pixels 0, 1 and 9.
    // The padding bits are all zero, which lets the bytes read back be compared whole.
    HBITMAP mono = CreateBitmap(10, 2, 1, 1, mono_bits);
    ASSERT_EQ(GetObjectA(mono, sizeof rec, &rec), (int)sizeof rec);
    EXPECT_EQ(rec.bmWidthBytes, 2);
    EXPECT_EQ(rec.bmBitsPixel, 1);
    BYTE back[4] = {};
    EXPECT_EQ(GetBitmapBits(mono, 4, back), 4);
    EXPECT_EQ(std::memcmp(mono_bits, back, 4), 0);
    DeleteObject(mono);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr); // unsupported depth
}

TEST_F(Objects, ExtCreatePenArguments) {
    LOGBRUSH lb{BS_SOLID, RGB(10, 20, 30), 0};
    DWORD style = PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL;
    // One entry more than the 16 dashes a pen may have, so the case with a count of 17 still
    // points at real data.
    std::vector<DWORD> dashes(17, 3);
    // Only the dash count decides the result here. Widths pass even when they are 0 or a negative
    // number turned unsigned, such as (DWORD)-5, which is 4294967291.
    struct Case {
        DWORD width, count;
        bool ok;
    } cases[] = {{1, 0, true},   {1, 2, true},         {1000000, 16, true},  {0, 2, true},
                 {1, 17, false}, {(DWORD)-5, 4, true}, {0xFFFFFFFF, 2, true}};
    for (const Case& c : cases) {
        SetLastError(0);
        HPEN pen = ExtCreatePen(style, c.width, &lb, c.count, dashes.data());
        EXPECT_EQ(pen != nullptr, c.ok) << c.width << " " << c.count;
        if (!pen) {
            EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
            continue;
        }
        EXPECT_EQ(GetObjectType(pen), (DWORD)OBJ_EXTPEN);
        // The record's length depends on the number of dashes, so the first call with a null
        // buffer asks for the size and the second fills a buffer of exactly that size.
        std::vector<unsigned char> buf(GetObjectA(pen, 0, nullptr));
        ASSERT_GE(buf.size(), sizeof(EXTLOGPEN));
        ASSERT_EQ(GetObjectA(pen, (int)buf.size(), buf.data()), (int)buf.size());
        auto* rec = reinterpret_cast<EXTLOGPEN*>(buf.data());
        EXPECT_EQ(rec->elpPenStyle, style);
        EXPECT_EQ(rec->elpColor, RGB(10, 20, 30));
        EXPECT_EQ(rec->elpNumEntries, c.count);
        DeleteObject(pen);
    }
    // Three refusals: no brush record, a dash count without an array, and dashes given with a
    // style that is not PS_USERSTYLE.
    EXPECT_EQ(ExtCreatePen(style, 1, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(ExtCreatePen(style, 1, &lb, 2, nullptr), nullptr);
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 1, &lb, 2, dashes.data()), nullptr);
}

TEST_F(Objects, DeviceCaps) {
    // The size differs from the default page and its sides are unequal, so swapped or fixed values
    // for HORZRES and VERTRES would show.
    Page page(40, 30);
    struct Case {
        int index, value;
    } cases[] = {{HORZRES, 40},    {VERTRES, 30},    {BITSPIXEL, 32}, {PLANES, 1},
                 {LOGPIXELSX, 96}, {LOGPIXELSY, 96}, {NUMCOLORS, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GetDeviceCaps(page.dc, c.index), c.value) << c.index;
    // RASTERCAPS is a set of flags, so single bits are tested and others may be set too.
    EXPECT_TRUE(GetDeviceCaps(page.dc, RASTERCAPS) & RC_BITBLT);
    EXPECT_TRUE(GetDeviceCaps(page.dc, RASTERCAPS) & RC_STRETCHBLT);
}

} // namespace
