// Metafiles played onto a page: shapes, mapping, saved states, objects,
// bitmaps, text, and the rectangle as a hard clip.
#include "metafile_builder.h"
#include "picture_files.h"

#include <gtest/gtest.h>

namespace {

// Builds metafiles in memory record by record, loads them as pictures, renders them onto a pixel
// page and checks the colours that come back. Most tests go through Play, which blackens the page
// first, so an untouched pixel reads 0. RedEmf gives the EMF tests a common start, and Grid turns
// a page into text that can be compared with a drawn expectation. The last tests feed in
// exhausting, truncated and damaged files, where what matters is which pixels stay untouched.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);
// An EMF object number with the top bit set names a stock object instead of a slot. The cast is
// there because record fields are signed.
constexpr int32_t kStock = static_cast<int32_t>(0x80000000u);
constexpr int32_t kNullPen = kStock | NULL_PEN;

// A 100 x 100 pixel frame with a red brush (slot 1) and no pen selected.
Emf RedEmf() {
    // 2500 hundredths of a millimetre at 4 pixels per millimetre is 100 pixels, so on a 100 x 100
    // page record coordinates are page pixels.
    Emf e(2500, 2500);
    // Without the null pen the default black pen would outline each shape and spoil the exact
    // counts of red pixels.
    e.rec(emr::create_brush, {1, BS_SOLID, static_cast<int32_t>(kRed), 0})
        .rec(emr::select_object, {1})
        .rec(emr::select_object, {kNullPen});
    return e;
}

// Draws `file` into w x h at (x, y) of a black page of pw x ph.
void Play(Page& page, const std::vector<uint8_t>& file, int x, int y, int w, int h) {
    // A test may play several files onto one page, so pixels of the previous one must go first.
    page.clear(0);
    IPicture* pic = Load(file);
    // A failed ASSERT leaves only this helper; the calling test goes on and compares against the
    // black page.
    ASSERT_NE(pic, nullptr);
    RenderWhole(pic, page.dc, x, y, w, h);
    pic->Release();
}

// Where colour c lies, as text, over a 10 x 10 grid of cells of the page
// (a cell shows '#' when its centre pixel is c).
std::string Grid(const Page& page, COLORREF c) {
    std::string s;
    // On a 100 pixel page a cell is 10 wide and the samples fall on 5, 15, ... 95. A page under 10
    // pixels would give cells of size 0.
    const int cw = page.width / 10, ch = page.height / 10;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            s += page.at(x * cw + cw / 2, y * ch + ch / 2) == c ? '#' : '.';
        s += '\n';
    }
    return s;
}

TEST(Metafile, EmfRectangleStretchedWithTheFrame) {
    const auto file = RedEmf().rec(emr::rectangle, {10, 10, 50, 50}).bytes();
    IPicture* pic = Load(file);
    ASSERT_NE(pic, nullptr);
    OLE_XSIZE_HIMETRIC w = 0;
    pic->get_Width(&w);
    EXPECT_EQ(w, 2500);
    pic->Release();
    Page page(200, 200);
    // Twice the frame's size, so the box from 10 to 50 covers pixels 20 to 99 both ways.
    Play(page, file, 0, 0, 200, 200);
    EXPECT_EQ(page.count(kRed), 80 * 80); // the box leaves out its right and bottom edges
    EXPECT_EQ(page.at(20, 20), kRed);
    EXPECT_EQ(page.at(99, 99), kRed);
    EXPECT_EQ(page.at(100, 100), 0u);
}

TEST(Metafile, MapModesAndExtents) {
    // Three routes to the same pixels, 10 to 49. The window gives 100 * 100 / 1000 = 10 and 500 *
    // 100 / 1000 = 50; the metric mode gives 2.5 mm * 4 = 10 and 12.5 mm * 4 = 50, with y negated
    // because it grows upwards; the transform gives 0 * 2 + 10 = 10 and 20 * 2 + 10 = 50.
    const std::vector<uint8_t> files[] = {
        RedEmf() // a window of 1000 units on the frame's 100 pixels
            .rec(emr::set_map_mode, {8})
            .rec(emr::set_window_ext, {1000, 1000})
            .rec(emr::set_viewport_ext, {100, 100})
            .rec(emr::rectangle, {100, 100, 500, 500})
            .bytes(),
        RedEmf() // hundredths of a millimetre, y up: 4 pixels per millimetre
            .rec(emr::set_map_mode, {3})
            .rec(emr::rectangle, {250, -250, 1250, -1250})
            .bytes(),
        RedEmf() // a world transform: scale 2, then move by 10
            .rec(emr::set_world_transform, Bytes().f32(2).f32(0).f32(0).f32(2).f32(10).f32(10))
            .rec(emr::rectangle, {0, 0, 20, 20})
            .bytes(),
    };
    for (const auto& file : files) {
        Page page(100, 100);
        Play(page, file, 0, 0, 100, 100);
        // Samples 15 to 45 must be red, 5 and 55 must not, so this finds a wrong scale or origin
        // but not an edge off by a pixel.
        EXPECT_EQ(Grid(page, kRed), "..........\n"
                                    ".####.....\n"
                                    ".####.....\n"
                                    ".####.....\n"
                                    ".####.....\n"
                                    "..........\n"
                                    "..........\n"
                                    "..........\n"
                                    "..........\n"
                                    "..........\n");
    }
}

TEST(Metafile, SavedStatesAndObjects) {
    // The save happens while slot 1 is selected, so restoring by -1 brings the red brush back
    // although brush 2 still exists. Only the later delete record empties slot 2.
    const auto file = RedEmf()
                          .rec(emr::create_brush, {2, BS_SOLID, static_cast<int32_t>(kBlue), 0})
                          .rec(emr::save_dc, {})
                          .rec(emr::select_object, {2})
                          .rec(emr::rectangle, {0, 0, 50, 100}) // blue
                          .rec(emr::restore_dc, {-1})
                          .rec(emr::rectangle, {50, 0, 100, 50}) // red again
                          .rec(emr::delete_object, {2})
                          .rec(emr::select_object, {2}) // gone: red stays
                          .rec(emr::select_object, {kStock | WHITE_BRUSH})
                          .rec(emr::rectangle, {50, 50, 100, 100}) // white
                          .rec(emr::restore_dc, {-5})              // nothing saved: ignored
                          .bytes();
    Page page(100, 100);
    Play(page, file, 0, 0, 100, 100);
    EXPECT_EQ(page.at(10, 10), kBlue);
    // This would be blue if the restore had not brought back the earlier selection.
    EXPECT_EQ(page.at(70, 10), kRed);
    EXPECT_EQ(page.at(70, 70), kWhite);
}

TEST(Metafile, NeverDrawsOutsideTheRectangle) {
    // Both figures overshoot the 100 pixel frame: the box on all sides, the 40 wide line on the
    // left and right.
    const auto file = RedEmf()
                          .rec(emr::rectangle, {-1000, -1000, 1000, 1000})
                          .rec(emr::create_pen, {3, PS_SOLID, 40, 0, static_cast<int32_t>(kWhite)})
                          .rec(emr::select_object, {3})
                          .rec(emr::move_to, {-50, 50})
                          .rec(emr::line_to, {150, 50})
                          .bytes();
    Page page(120, 120);
    // Leaves a margin of 10 black pixels around the picture for stray drawing to show up in.
    Play(page, file, 10, 10, 100, 100);
    // Red and white together must fill the rectangle exactly. The next two samples are the columns
    // just outside it, at the height of the line: 50 in the frame plus the offset 10.
    EXPECT_EQ(page.count(kRed) + page.count(kWhite), 100 * 100);
    EXPECT_EQ(page.at(9, 60), 0u);
    EXPECT_EQ(page.at(110, 60), 0u);
    EXPECT_EQ(page.at(60, 60), kWhite);

    // A clip of the records only narrows it.
    const auto clipped = RedEmf()
                             .rec(emr::intersect_clip, {0, 0, 50, 50})
                             .rec(emr::rectangle, {-1000, -1000, 1000, 1000})
                             .bytes();
    // The clip is in frame coordinates, so it lands on page pixels 10 to 59, and the oversized box
    // is cut to 50 x 50.
    Play(page, clipped, 10, 10, 100, 100);
    EXPECT_EQ(page.count(kRed), 50 * 50);
    EXPECT_EQ(page.at(10, 10), kRed);
}

TEST(Metafile, FiguresAndBitmaps) {
    Bytes holes; // an outer square with a hole
    // Bounds, then the number of polygons and the total of points; the points of each polygon
    // follow. Both squares run the same way round, so the hole appears only under the default
    // alternate filling; a winding fill would cover it.
    holes.i32(0).i32(0).i32(0).i32(0).u32(2).u32(8);
    holes.u32(4).u32(4);
    for (int v : {10, 10, 90, 10, 90, 90, 10, 90, 30, 30, 70, 30, 70, 70, 30, 70})
        holes.i16(v);
    Bytes dib;
    dib.i32(0).i32(0).i32(0).i32(0);               // bounds
    dib.i32(0).i32(0).i32(0).i32(0).i32(2).i32(2); // destination, source origin and size
    // These pixels are 0x00RRGGBB while COLORREF keeps red in the low byte, so red is 0xFF0000
    // here and 0x0000FF in kRed.
    const auto bits = Dib24(2, 2, {0xFF0000, 0x0000FF, 0xFFFFFF, 0x00FF00});
    // Offsets count from the start of the record, including its 8 bytes of type and size: 8 + 16
    // of bounds + 24 of positions + 32 on this line = 80 for the bitmap header, and 40 more for
    // the bits.
    dib.u32(80).u32(40).u32(120).u32(12).u32(0).u32(0xCC0020).i32(100).i32(100);
    dib.bytes(bits);
    // Arcs run counterclockwise from the first end point to the second: the pie from (50, 0) at
    // the top to (0, 50) at the left, the chord from the right over the top to the left.
    struct Case {
        const char* what;
        // Held by value, because rec returns a reference into a temporary builder that is gone
        // once the table is set up.
        Emf file;
        const char* red;
    } cases[] = {
        {"poly-polygon", RedEmf().rec(emr::polypolygon16, holes),
         "..........\n"
         ".########.\n"
         ".########.\n"
         ".##....##.\n"
         ".##....##.\n"
         ".##....##.\n"
         ".##....##.\n"
         ".########.\n"
         ".########.\n"
         "..........\n"},
        {"ellipse", RedEmf().rec(emr::ellipse, {0, 0, 100, 100}),
         "...####...\n"
         ".#######..\n"
         ".########.\n"
         "##########\n"
         "##########\n"
         "##########\n"
         "##########\n"
         ".########.\n"
         "..######..\n"
         "...####...\n"},
        {"pie of the top left quarter", RedEmf().rec(emr::pie, {0, 0, 100, 100, 50, 0, 0, 50}),
         "...##.....\n"
         ".####.....\n"
         ".####.....\n"
         "#####.....\n"
         "#####.....\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"},
        {"chord of the top half", RedEmf().rec(emr::chord, {0, 0, 100, 100, 100, 50, 0, 50}),
         "...####...\n"
         ".#######..\n"
         ".########.\n"
         "##########\n"
         "##########\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"},
        {"rounded rectangle", RedEmf().rec(emr::round_rect, {0, 0, 100, 100, 60, 60}),
         ".#######..\n"
         "#########.\n"
         "##########\n"
         "##########\n"
         "##########\n"
         "##########\n"
         "##########\n"
         "##########\n"
         "#########.\n"
         "..######..\n"},
        {"bitmap", Emf(2500, 2500).rec(emr::stretch_dibits, dib),
         "#####.....\n"
         "#####.....\n"
         "#####.....\n"
         "#####.....\n"
         "#####.....\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"
         "..........\n"},
    };
    for (const Case& c : cases) {
        Page page(100, 100);
        Play(page, c.file.bytes(), 0, 0, 100, 100);
        // The round shapes look lopsided because Grid samples pixel 5 of every 10. With a radius
        // of 50, pixel (15, 15) is about 48.8 from the centre and inside, (85, 85) about 50.2 and
        // outside.
        EXPECT_EQ(Grid(page, kRed), c.red) << c.what;
        // Grid saw only the red quarter. The other three are sampled at their centres, which also
        // shows rows or columns that were swapped.
        if (std::string(c.what) == "bitmap") {
            EXPECT_EQ(page.at(75, 25), kBlue);
            EXPECT_EQ(page.at(25, 75), kWhite);
            EXPECT_EQ(page.at(75, 75), RGB(0, 255, 0));
        }
    }
}

TEST(Metafile, TextInTheTextColour) {
    Bytes font;
    // The slot number, then the numeric fields of a LOGFONTW. The negative height asks for
    // characters of 40 units without the internal leading.
    font.u32(4).i32(-40).i32(0).i32(0).i32(0).i32(700).u32(0).u32(0);
    for (char ch : std::string("DejaVu Sans"))
        font.u16(static_cast<uint8_t>(ch));
    // LOGFONTW is 92 bytes: 28 of numbers and a face name of 32 two-byte characters, padded with
    // zeros. The 4 are the slot number.
    while (font.size() < 4 + 92)
        font.u16(0);
    Bytes text;
    text.i32(0).i32(0).i32(0).i32(0).u32(1).f32(1).f32(1); // bounds, mode, scales
    // The string offset also counts from the record's start: 8 of type and size + 28 above + 40
    // here = 76, where the three characters follow.
    text.i32(10).i32(10).u32(3).u32(76).u32(0).i32(0).i32(0).i32(0).i32(0).u32(0);
    text.u16('H').u16('i').u16('!');
    // Starts without the red brush, so that red can come only from the text colour.
    const auto file = Emf(2500, 2500)
                          .rec(emr::set_text_color, {static_cast<int32_t>(kRed)})
                          .rec(emr::set_bk_mode, {TRANSPARENT})
                          .rec(emr::create_font, font)
                          .rec(emr::select_object, {4})
                          .rec(emr::text_out_w, text)
                          .bytes();
    Page page(100, 100);
    Play(page, file, 0, 0, 100, 100);
    int inside = 0;
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 90; ++x)
            inside += page.at(x, y) == kRed;
    EXPECT_GT(inside, 100); // strokes of glyphs 40 pixels tall
    // No red lies outside the area searched, so the text starts at its reference point and stays
    // in it.
    EXPECT_EQ(inside, page.count(kRed));
    // The default background colour is white, so an opaque background would show here.
    EXPECT_EQ(page.count(kWhite), 0); // transparent background
}

// The same shapes as a classic metafile: a box of 1000 units, 1000 to the inch.
TEST(Metafile, WmfShapesInTheirBox) {
    Bytes poly;
    poly.i16(3);
    // On the page the corners are (10, 10), (50, 10) and (10, 50), a tenth of these.
    for (int v : {100, 100, 500, 100, 100, 500})
        poly.i16(v);
    // WMF create records carry no slot number: objects take the lowest free one, so the brush is 0
    // and the pen 1. No record sets a window, so the placeable box alone must provide the mapping.
    const auto file = Wmf(0, 0, 1000, 1000, 1000)
                          .rec(wmr::create_brush, Bytes().u16(BS_SOLID).u32(kRed).u16(0))
                          .rec(wmr::select_object, {0})
                          .rec(wmr::create_pen, Bytes().u16(PS_NULL).i16(0).i16(0).u32(0))
                          .rec(wmr::select_object, {1})
                          .rec(wmr::rectangle, {1000, 1000, 500, 500}) // bottom, right, top, left
                          .rec(wmr::polygon, poly)
                          .bytes();
    IPicture* pic = Load(file);
    ASSERT_NE(pic, nullptr);
    OLE_XSIZE_HIMETRIC w = 0;
    pic->get_Width(&w);
    EXPECT_EQ(w, 2540); // one inch
    pic->Release();
    Page page(100, 100);
    Play(page, file, 0, 0, 100, 100);
    EXPECT_EQ(Grid(page, kRed), "..........\n"
                                ".###......\n"
                                ".##.......\n"
                                ".#........\n"
                                "..........\n"
                                ".....#####\n"
                                ".....#####\n"
                                ".....#####\n"
                                ".....#####\n"
                                ".....#####\n");
}

TEST(Metafile, WmfWindowOfItsOwn) {
    // The window runs from -100 to 0, so the ellipse from -100 to -50 fills the top left quarter
    // of the page. Its parameters are 16-bit and must keep their sign.
    const auto file = Wmf(0, 0, 1000, 1000, 1000)
                          .rec(wmr::set_map_mode, {8})
                          .rec(wmr::set_window_org, {-100, -100}) // y, x
                          .rec(wmr::set_window_ext, {100, 100})
                          .rec(wmr::create_brush, Bytes().u16(BS_SOLID).u32(kRed).u16(0))
                          .rec(wmr::select_object, {0})
                          .rec(wmr::ellipse, {-50, -50, -100, -100})
                          .bytes();
    Page page(100, 100);
    Play(page, file, 0, 0, 100, 100);
    EXPECT_EQ(page.at(25, 25), kRed);
    EXPECT_EQ(page.at(75, 75), 0u);
    EXPECT_EQ(page.at(60, 20), 0u);
}

} // namespace

namespace {

// Every cut of a metafile, and records whose sizes, counts and offsets lie
// outside them, play without reading past the file or drawing outside.
// The drawings of a picture may cover its rectangle 256 times over: a small
// file of many records each covering all of it stops there (counted by
// pixels, not timed). Within that, every record is drawn.
TEST(HostileMetafiles, ManyLargeRecordsStopWhenTheirWorkIsSpent) {
    Page page(200, 200);
    // One count on each side of the limit of 256 covers: after 100 the red box is still drawn,
    // after 1000 nothing is left for it.
    for (const int covers : {100, 1000}) {
        SCOPED_TRACE(covers);
        Emf e(2500, 2500);
        e.rec(emr::create_brush, {2, BS_SOLID, static_cast<int32_t>(kWhite), 0})
            .rec(emr::select_object, {2})
            .rec(emr::select_object, {kNullPen});
        for (int i = 0; i < covers; ++i)
            e.rec(emr::rectangle, {0, 0, 101, 101});
        e.rec(emr::create_brush, {1, BS_SOLID, static_cast<int32_t>(kRed), 0})
            .rec(emr::select_object, {1})
            .rec(emr::rectangle, {10, 10, 50, 50});
        Play(page, e.bytes(), 0, 0, 200, 200);
        // The red box covers pixels 20 to 99, so (60, 60) tells whether it was drawn, while (150,
        // 150) shows the white beneath in both cases.
        EXPECT_EQ(page.at(60, 60), covers == 100 ? kRed : kWhite);
        EXPECT_EQ(page.at(150, 150), kWhite);
    }
}

TEST(HostileMetafiles, CutsAndBrokenRecordsStayInside) {
    Bytes text; // a text record whose string lies past the record
    text.i32(0).i32(0).i32(0).i32(0).u32(1).f32(1).f32(1);
    // The record ends at byte 76, just where the million characters are said to begin.
    text.i32(10).i32(10).u32(1000000).u32(76).u32(0).i32(0).i32(0).i32(0).i32(0).u32(0);
    Bytes counts; // a poly-polygon whose counts do not add up
    // Added in 32 bits, 0xFFFFFFFF + 4 wraps to 3, the very total the record claims, so comparing
    // the sum alone would not expose it.
    counts.i32(0).i32(0).i32(0).i32(0).u32(2).u32(3).u32(0xFFFFFFFF).u32(4);
    // Among the extremes, INT32_MIN cannot be negated in 32 bits, and object -1 has the stock bit
    // set with an index far beyond the stock objects.
    const std::vector<uint8_t> files[] = {
        RedEmf()
            .rec(emr::rectangle, {10, 10, 50, 50})
            .rec(emr::ellipse, {0, 0, 100, 100})
            .rec(emr::text_out_w, text)
            .rec(83, text) // the narrow text record
            .rec(emr::polypolygon16, counts)
            .rec(emr::restore_dc, {INT32_MIN})
            .rec(emr::select_object, {-1})
            .rec(emr::stretch_dibits, Bytes().u32(0xFFFFFFF0).u32(0xFFFFFFF0))
            .rec(0xDEAD, {1, 2, 3}) // unknown: skipped
            .bytes(),
        Wmf(0, 0, 1000, 1000, 1000)
            .rec(wmr::create_brush, Bytes().u16(BS_SOLID).u32(kRed).u16(0))
            .rec(wmr::select_object, {0})
            .rec(wmr::polygon, {30000, 1, 2})
            .rec(wmr::poly_polygon, {2, 30000, 30000})
            .rec(wmr::stretch_dib, {1, 2, 3})
            .rec(wmr::rectangle, {1000, 1000, 0, 0})
            .bytes(),
    };
    for (const auto& whole : files) {
        Page page(60, 60);
        // Runs up to and including the full size, so the last round plays the whole file.
        for (size_t cut = 0; cut <= whole.size(); ++cut) {
            // A buffer of exactly the cut's length, so that a read past it leaves the allocation
            // instead of finding the rest of the file.
            std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
            IPicture* pic = nullptr;
            // Refusing a cut file is as good an outcome as drawing part of it.
            if (FAILED(LoadPictureFromMemory(part.data(), part.size(), &pic))) continue;
            // A colour that no record uses, so even black drawn into the margin is noticed.
            page.clear(RGB(1, 2, 3));
            RenderWhole(pic, page.dc, 10, 10, 40, 40);
            pic->Release();
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 60; ++x)
                    if (x < 10 || y < 10 || x >= 50 || y >= 50)
                        ASSERT_EQ(page.at(x, y), RGB(1, 2, 3)) << cut << ": " << x << "," << y;
        }
        // A record size past the end of the file ends it quietly.
        std::vector<uint8_t> broken = whole;
        broken[broken.size() / 2] = 0xFF;
        IPicture* pic = nullptr;
        // Either result is accepted, and nothing is compared afterwards: the point is that loading
        // and drawing return.
        if (SUCCEEDED(LoadPictureFromMemory(broken.data(), broken.size(), &pic))) {
            RenderWhole(pic, page.dc, 0, 0, 60, 60);
            pic->Release();
        }
    }
}

} // namespace
