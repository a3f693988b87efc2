// Classic metafile records: a size in 16-bit words (at least 3) and a
// function number, followed by 16-bit parameters, often in reverse order.
// Objects take the lowest free slot of the object table.
#include "picture/metafile/metafile.h"

#include <algorithm>

namespace tw::picture {
namespace {

enum : uint16_t {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kCreatePalette = 0x00F7,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetRop2 = 0x0104,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSetTextAlign = 0x012E,
    kSelectObject = 0x012D,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kOffsetWindowOrg = 0x020F,
    kOffsetViewportOrg = 0x0211,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kScaleViewportExt = 0x0412,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kDibStretchBlt = 0x0B41,
    kSetDibToDev = 0x0D33,
    kStretchDib = 0x0F43,
};

// Marks the optional 22-byte header that can stand before the standard one; header_at tests the
// first four bytes for it.
constexpr uint32_t kPlaceable = 0x9AC6CDD7u;

// Parameter i (16-bit) of a record whose parameters start at byte 6.
struct Params {
    // The whole record, size and function number included, so parameter 0 sits at byte 6.
    ByteView r;
    int16_t s(uint64_t i) const { return r.i16(6 + 2 * i); }
    uint16_t u(uint64_t i) const { return r.u16(6 + 2 * i); }
    // The index still counts 16-bit words: u32(3) joins parameters 3 and 4.
    uint32_t u32(uint64_t i) const { return r.u32(6 + 2 * i); }
    double d(uint64_t i) const { return s(i); }
    // The test keeps the unsigned subtraction from wrapping on a view shorter than the record
    // head. An odd trailing byte is not counted.
    uint64_t count() const { return r.size >= 6 ? (r.size - 6) / 2 : 0; }
};

// Reads n pairs from parameter `first`, x before y, unlike the reversed order of single
// coordinates. The length check comes before the resize, so a count the record cannot hold
// allocates nothing and leaves `out` alone.
bool points(const Params& q, uint64_t first, uint64_t n, std::vector<PointD>& out) {
    if (first + 2 * n > q.count()) return false;
    out.resize(static_cast<size_t>(n));
    for (uint64_t i = 0; i < n; ++i)
        out[i] = {q.d(first + 2 * i), q.d(first + 2 * i + 1)};
    return true;
}

// Five 16-bit values fill bytes 6 to 15, eight single-byte fields follow from byte 16, and the
// face name starts at byte 24.
LOGFONTA font_of(const Params& q) {
    LOGFONTA lf{};
    lf.lfHeight = q.s(0);
    lf.lfWidth = q.s(1);
    lf.lfEscapement = q.s(2);
    lf.lfOrientation = q.s(3);
    lf.lfWeight = q.s(4);
    const ByteView b = q.r.from(16);
    lf.lfItalic = b.u8(0);
    lf.lfUnderline = b.u8(1);
    lf.lfStrikeOut = b.u8(2);
    lf.lfCharSet = b.u8(3);
    lf.lfOutPrecision = b.u8(4);
    lf.lfClipPrecision = b.u8(5);
    lf.lfQuality = b.u8(6);
    lf.lfPitchAndFamily = b.u8(7);
    // Stops at a zero byte, at the record's end or one short of the array, where the zero from the
    // initializer remains as terminator.
    for (size_t i = 0; i < LF_FACESIZE - 1 && b.has(8 + i, 1) && b.u8(8 + i); ++i)
        lf.lfFaceName[i] = static_cast<char>(b.u8(8 + i));
    return lf;
}

// A DIB starting at parameter `first`, drawn into the destination given by
// the parameters before it.
void dib_into(Playback& p, const Params& q, uint64_t first, double xd, double yd, double wd,
              double hd, double xs, double ys, double ws, double hs) {
    Image img;
    bool top_down = false;
    const uint64_t at = 6 + 2 * first;
    if (!record_dib(q.r, at, at, img, top_down)) return;
    // The source y of a bottom-up DIB counts from its lower edge, while bitmap gets rows from the
    // top. With height 100, ys 10 and hs 20, y0 is 70 and the strip runs to 90; a top-down DIB
    // uses 10 to 30.
    const double y0 = top_down ? ys : img.height - ys - hs;
    p.bitmap(xd, yd, wd, hd, img, {xs, y0, xs + ws, y0 + hs});
}

// Plays one record on p. Coordinates are stored last argument first, so calls here mostly read
// parameters from the highest index down: a point is {d(1), d(0)}.
void play_record(Playback& p, const Params& q, uint16_t fn) {
    const uint64_t n = q.count();
    std::vector<PointD> pts;
    switch (fn) {
    case kSaveDc:
        p.save();
        break;
    case kRestoreDc:
        p.restore(q.s(0));
        break;
    case kSetBkMode:
        p.set_bk_mode(q.s(0));
        break;
    case kSetMapMode:
        p.set_map_mode(q.s(0));
        break;
    case kSetRop2:
        p.set_rop2(q.s(0));
        break;
    case kSetPolyFillMode:
        p.set_fill_mode(q.s(0));
        break;
    case kSetTextAlign:
        p.set_text_align(q.u(0));
        break;
    case kSetBkColor:
        // A colour fills two parameters, 0 and 1.
        p.set_bk_color(q.u32(0));
        break;
    case kSetTextColor:
        p.set_text_color(q.u32(0));
        break;
    case kSetWindowOrg:
        p.set_window_org(q.d(1), q.d(0));
        break;
    case kSetWindowExt:
        p.set_window_ext(q.d(1), q.d(0));
        break;
    case kSetViewportOrg:
        p.set_viewport_org(q.d(1), q.d(0));
        break;
    case kSetViewportExt:
        p.set_viewport_ext(q.d(1), q.d(0));
        break;
    case kOffsetWindowOrg:
        p.offset_window_org(q.d(1), q.d(0));
        break;
    case kOffsetViewportOrg:
        p.offset_viewport_org(q.d(1), q.d(0));
        break;
    case kScaleWindowExt:
        // Stored as y denominator, y numerator, x denominator, x numerator; reading backwards
        // gives the x pair first.
        p.scale_window_ext(q.d(3), q.d(2), q.d(1), q.d(0));
        break;
    case kScaleViewportExt:
        p.scale_viewport_ext(q.d(3), q.d(2), q.d(1), q.d(0));
        break;
    case kIntersectClipRect:
        p.intersect_clip(q.d(3), q.d(2), q.d(1), q.d(0));
        break;
    case kMoveTo:
        p.move_to({q.d(1), q.d(0)});
        break;
    case kLineTo:
        p.line_to({q.d(1), q.d(0)});
        break;
    case kSelectObject:
        p.select_object(q.u(0));
        break;
    case kDeleteObject:
        p.delete_object(q.u(0));
        break;
    case kCreatePen:
        // Style, then the width as a point whose y (parameter 2) is skipped, then the colour in
        // parameters 3 and 4.
        p.add_object(Playback::pen(q.u(0), q.s(1), q.u32(3)));
        break;
    case kCreateBrush:
        p.add_object(Playback::brush(q.u(0), q.u32(1), q.u(3)));
        break;
    case kCreateFont:
        p.add_object(Playback::font(font_of(q)));
        break;
    case kDibCreatePatternBrush:
    case kCreatePatternBrush:
        // The pattern is replaced by solid mid-grey. An object must still be added, or later
        // records would select and delete the wrong slots.
        p.add_object(Playback::brush(BS_SOLID, 0x808080, 0));
        break;
    case kCreatePalette:
    case kCreateRegion:
        p.add_object(Playback::other()); // holds a slot; not drawn with
        break;
    case kPolygon:
    case kPolyline:
        if (points(q, 1, q.u(0), pts)) {
            if (fn == kPolygon)
                p.polygon(pts);
            else
                p.polyline(pts, false);
        }
        break;
    case kPolyPolygon: {
        const uint64_t polys = q.u(0);
        // The counts must fit in the record before a vector is sized by them.
        if (polys + 1 > n) break;
        std::vector<uint32_t> counts(static_cast<size_t>(polys));
        uint64_t total = 0;
        for (uint64_t i = 0; i < polys; ++i)
            total += counts[i] = q.u(1 + i);
        // Points follow the counts. Two polygons of 3 and 4 points start at parameter 3 and take
        // 14 more, so the record needs 17 parameters.
        if (points(q, 1 + polys, total, pts)) p.poly_polygon(pts, counts);
        break;
    }
    case kRectangle:
        p.rectangle(q.d(3), q.d(2), q.d(1), q.d(0));
        break;
    case kEllipse:
        p.ellipse(q.d(3), q.d(2), q.d(1), q.d(0));
        break;
    case kRoundRect:
        // Corner height and width are stored first, then bottom, right, top and left.
        p.round_rect(q.d(5), q.d(4), q.d(3), q.d(2), q.d(1), q.d(0));
        break;
    case kArc:
    case kPie:
    case kChord: {
        const Playback::Curve kind = fn == kArc   ? Playback::Curve::Arc
                                     : fn == kPie ? Playback::Curve::Pie
                                                  : Playback::Curve::Chord;
        // Parameters 7 to 4 are the bounding box, 3 and 2 the start point, 1 and 0 the end point.
        p.curve(kind, q.d(7), q.d(6), q.d(5), q.d(4), {q.d(3), q.d(2)}, {q.d(1), q.d(0)});
        break;
    }
    case kTextOut: {
        // The text is padded to whole words and the position comes after it. For 5 characters
        // words is 3: text in parameters 1 to 3, y in 4, x in 5, so n must be at least 6.
        const uint64_t len = q.u(0), words = (len + 1) / 2;
        if (1 + words + 2 > n) break;
        const ByteView s = q.r.from(8);
        p.text({q.d(1 + words + 1), q.d(1 + words)},
               std::string(reinterpret_cast<const char*>(s.data), static_cast<size_t>(len)));
        break;
    }
    case kExtTextOut: {
        const uint64_t len = q.u(2);
        const uint16_t options = q.u(3);
        // Four fixed parameters (y, x, length, options) put the text at byte 14, or at 22 when
        // either flag adds the rectangle.
        const uint64_t at = 6 + 8 + ((options & 6) ? 8 : 0); // ETO_OPAQUE, ETO_CLIPPED: a rectangle
        if (!q.r.has(at, len)) break;
        p.text({q.d(1), q.d(0)},
               std::string(reinterpret_cast<const char*>(q.r.data + at), static_cast<size_t>(len)));
        break;
    }
    case kPatBlt:
        p.pattern_block(q.d(5), q.d(4), q.d(3), q.d(2), q.u32(0));
        break;
    case kStretchDib: // rop, usage, hs, ws, ys, xs, hd, wd, yd, xd, DIB
        dib_into(p, q, 11, q.d(10), q.d(9), q.d(8), q.d(7), q.d(6), q.d(5), q.d(4), q.d(3));
        break;
    case kDibStretchBlt: // rop, hs, ws, ys, xs, hd, wd, yd, xd, DIB
        // Ten parameters precede a DIB, and the one word left over is too short for any DIB
        // header. That word sits at parameter 6, which moves the destination from 6-9 to 7-10.
        if (n == 11) {   // no bitmap, a reserved word: a pattern operation
            p.pattern_block(q.d(10), q.d(9), q.d(8), q.d(7), q.u32(0));
            break;
        }
        dib_into(p, q, 10, q.d(9), q.d(8), q.d(7), q.d(6), q.d(5), q.d(4), q.d(3), q.d(2));
        break;
    case kDibBitBlt: // rop, ys, xs, h, w, yd, xd, DIB
        // The same test for this shorter layout: the spare word is parameter 4, so the destination
        // starts at 5 instead of 4.
        if (n == 9) {
            p.pattern_block(q.d(8), q.d(7), q.d(6), q.d(5), q.u32(0));
            break;
        }
        // One width and height serve both source and destination, so nothing is scaled.
        dib_into(p, q, 8, q.d(7), q.d(6), q.d(5), q.d(4), q.d(3), q.d(2), q.d(5), q.d(4));
        break;
    case kSetDibToDev: // usage, scans, start, ys, xs, h, w, yd, xd, DIB
        dib_into(p, q, 9, q.d(8), q.d(7), q.d(6), q.d(5), q.d(4), q.d(3), q.d(6), q.d(5));
        break;
    default: // not drawn: skipped
        break;
    }
}

// Byte offset of the standard header (after a placeable header).
uint64_t header_at(ByteView f) {
    return f.u32(0) == kPlaceable ? 22 : 0;
}

} // namespace

// Finds the picture's bounds and size without playing it. `out` is written only on success.
bool read_wmf_frame(ByteView f, MetafileFrame& out) {
    const uint64_t h = header_at(f);
    // The standard header is 18 bytes: type 1 or 2, then its own size, 9 words.
    if (!f.has(h, 18) || (f.u16(h) != 1 && f.u16(h) != 2) || f.u16(h + 2) != 9) return false;
    MetafileFrame m;
    double inch = 96;
    if (h) { // left, top, right, bottom and units per inch
        const double l = f.i16(6), t = f.i16(8), r = f.i16(10), b = f.i16(12);
        // A zero would divide by zero below, so 1440 units per inch stands in.
        inch = f.u16(14) ? f.u16(14) : 1440;
        // The corners may come in either order.
        m.left = std::min(l, r);
        m.top = std::min(t, b);
        m.width = std::abs(r - l);
        m.height = std::abs(b - t);
    } else { // the first window the records set
        bool org = false, ext = false;
        for (uint64_t at = h + 18; f.has(at, 6) && !(org && ext);) {
            const uint64_t size = uint64_t{f.u32(at)} * 2;
            // A size under 6 cannot hold the record head, and zero would keep the loop in place
            // forever.
            if (size < 6 || !f.has(at, size)) break;
            const uint16_t fn = f.u16(at + 4);
            if (fn == kSetWindowOrg && !org && size >= 10) {
                m.top = f.i16(at + 6);
                m.left = f.i16(at + 8);
                org = true;
            } else if (fn == kSetWindowExt && !ext && size >= 10) {
                m.height = std::abs(f.i16(at + 6));
                m.width = std::abs(f.i16(at + 8));
                ext = true;
            }
            at += size;
        }
        // An extent is required, since it gives the size; a missing origin is accepted.
        if (!ext) return false;
    }
    if (m.width <= 0 || m.height <= 0) return false;
    // An inch is 2540 HIMETRIC: 960 units at 96 per inch become 25400. Tiny pictures are raised to
    // 1.
    m.himetric_w = static_cast<LONG>(std::max(1.0, m.width * 2540 / inch));
    m.himetric_h = static_cast<LONG>(std::max(1.0, m.height * 2540 / inch));
    m.pixels_per_mm = {inch / 25.4, inch / 25.4};
    out = m;
    return true;
}

void play_wmf(ByteView f, const MetafileFrame& frame, Playback& p) {
    // As pictures are played: the window is the frame, the viewport its
    // reference rectangle, until the records set their own.
    p.set_map_mode(kMapAnisotropic);
    // Window and viewport get equal numbers, so the mapping starts out one to one.
    p.set_window_org(frame.left, frame.top);
    p.set_window_ext(frame.width, frame.height);
    p.set_viewport_org(frame.left, frame.top);
    p.set_viewport_ext(frame.width, frame.height);
    const uint64_t h = header_at(f);
    // The header states its size in words; read_wmf_frame accepts only 9, which puts the first
    // record at h + 18.
    uint64_t at = h + uint64_t{f.u16(h + 2)} * 2;
    while (f.has(at, 6)) {
        const uint64_t size = uint64_t{f.u32(at)} * 2;
        if (size < 6 || !f.has(at, size)) break; // a broken record ends the file
        const uint16_t fn = f.u16(at + 4);
        if (fn == kEof) break;
        // The view ends with this record, so its length checks cannot reach into the next one.
        play_record(p, Params{ByteView{f.data + at, static_cast<size_t>(size)}}, fn);
        at += size;
    }
}

} // namespace tw::picture
