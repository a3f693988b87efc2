// Enhanced metafile records: each is a type and a byte size (a multiple of
// four, at least 8) followed by its fields; sizes and counts are checked
// against the record and the record against the file.
#include "picture/metafile/metafile.h"

#include <algorithm>
#include <cmath>

namespace tw::picture {
namespace {

// Record type numbers. The 16-bit forms 85 to 89 follow the same order as the 32-bit forms 2 to 6,
// and poly relies on that to map one to the other.
enum : uint32_t {
    kHeader = 1,
    kPolyBezier = 2,
    kPolygon = 3,
    kPolyline = 4,
    kPolyBezierTo = 5,
    kPolylineTo = 6,
    kPolyPolyline = 7,
    kPolyPolygon = 8,
    kSetWindowExt = 9,
    kSetWindowOrg = 10,
    kSetViewportExt = 11,
    kSetViewportOrg = 12,
    kEof = 14,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetRop2 = 20,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSetBkColor = 25,
    kOffsetClipRgn = 26,
    kMoveTo = 27,
    kIntersectClipRect = 30,
    kScaleViewportExt = 31,
    kScaleWindowExt = 32,
    kSaveDc = 33,
    kRestoreDc = 34,
    kSetWorldTransform = 35,
    kModifyWorldTransform = 36,
    kSelectObject = 37,
    kCreatePen = 38,
    kCreateBrush = 39,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kRoundRect = 44,
    kArc = 45,
    kChord = 46,
    kPie = 47,
    kLineTo = 54,
    kArcTo = 55,
    kBeginPath = 59,
    kEndPath = 60,
    kCloseFigure = 61,
    kFillPath = 62,
    kStrokeAndFillPath = 63,
    kStrokePath = 64,
    kAbortPath = 68,
    kBitBlt = 76,
    kStretchBlt = 77,
    kSetDiBitsToDevice = 80,
    kStretchDiBits = 81,
    kCreateFont = 82,
    kTextOutA = 83,
    kTextOutW = 84,
    kPolyBezier16 = 85,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kPolyBezierTo16 = 88,
    kPolylineTo16 = 89,
    kPolyPolyline16 = 90,
    kPolyPolygon16 = 91,
    kCreateDibPatternBrush = 94,
    kExtCreatePen = 95,
};

// Set in an object index that names a stock object rather than one the file created; select takes
// it off, so 0x80000007 becomes stock object 7.
constexpr uint32_t kStockBit = 0x80000000u;

// Points of a record: 32-bit pairs, or 16-bit pairs when `small`.
bool read_points(ByteView r, uint64_t at, uint64_t count, bool small, std::vector<PointD>& out) {
    const uint64_t size = small ? 4 : 8;
    // Checked before the resize, so a false count cannot ask for more memory than the record's
    // bytes back up. A 48-byte record with points at 28 has 20 bytes of them: two 32-bit pairs or
    // five 16-bit ones.
    if (count > r.size / size || !r.has(at, count * size)) return false;
    out.resize(static_cast<size_t>(count));
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t p = at + i * size;
        out[i] = small ? PointD{double(r.i16(p)), double(r.i16(p + 2))}
                       : PointD{double(r.i32(p)), double(r.i32(p + 4))};
    }
    return true;
}

// Six consecutive floats take 24 bytes, so in the modify record, where they start at 8, the mode
// follows at 32.
Affine xform(ByteView r, uint64_t at) {
    return {r.f32(at),      r.f32(at + 4),  r.f32(at + 8),
            r.f32(at + 12), r.f32(at + 16), r.f32(at + 20)};
}

// Brushes of a DIB pattern are shown in the pattern's mean colour.
COLORREF mean_colour(ByteView r, uint64_t info, uint64_t bits) {
    Image img;
    bool top_down = false;
    if (!record_dib(r, info, bits, img, top_down)) return 0x808080;
    // The sums are 64-bit, since about 16.8 million pixels of full intensity already fill 32 bits.
    uint64_t sum[3] = {0, 0, 0};
    const size_t n = static_cast<size_t>(img.width) * img.height;
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            sum[c] += (img.pixels[i] >> (8 * c)) & 0xFF;
    // Channel 0 is the low byte, blue in the pixel format, while RGB takes red first, so the order
    // is reversed.
    return RGB(sum[2] / n, sum[1] / n, sum[0] / n);
}

void poly(Playback& p, ByteView r, uint32_t type) {
    const bool small = type >= kPolyBezier16;
    std::vector<PointD> pts;
    if (!read_points(r, 28, r.u32(24), small, pts)) return;
    // Brings the 16-bit types onto the 32-bit ones: kPolylineTo16 is 89 - 85 + 2 = 6, kPolylineTo.
    // The true flag marks the "To" forms, which in GDI continue from the current position.
    switch (small ? type - kPolyBezier16 + kPolyBezier : type) {
    case kPolyBezier:
        p.bezier(pts, false);
        break;
    case kPolygon:
        p.polygon(pts);
        break;
    case kPolyline:
        p.polyline(pts, false);
        break;
    case kPolyBezierTo:
        p.bezier(pts, true);
        break;
    case kPolylineTo:
        p.polyline(pts, true);
        break;
    }
}

void poly_poly(Playback& p, ByteView r, uint32_t type) {
    const bool small = type == kPolyPolyline16 || type == kPolyPolygon16;
    const uint64_t polys = r.u32(24), total = r.u32(28);
    if (polys > r.size / 4 || !r.has(32, polys * 4)) return;
    std::vector<uint32_t> counts(static_cast<size_t>(polys));
    uint64_t sum = 0;
    for (uint64_t i = 0; i < polys; ++i)
        sum += counts[i] = r.u32(32 + 4 * i);
    std::vector<PointD> pts;
    // The points start right after the counts: with counts 3 and 4, total must be 7 and the points
    // start at 40. The sum must equal total because the counts divide pts into its figures; 64
    // bits keep it from wrapping.
    if (sum != total || !read_points(r, 32 + polys * 4, total, small, pts)) return;
    if (type == kPolyPolygon || type == kPolyPolygon16)
        p.poly_polygon(pts, counts);
    else
        p.poly_polyline(pts, counts);
}

void text_out(Playback& p, ByteView r, bool wide) {
    const uint64_t chars = r.u32(44), at = r.u32(48);
    // chars counts characters while has counts bytes, so five wide characters need 10. The
    // string's offset runs from the start of the record.
    if (!r.has(at, chars * (wide ? 2 : 1))) return;
    const ByteView s = r.from(at);
    std::string text =
        wide ? cp1252_from_utf16(s, static_cast<size_t>(chars))
             : std::string(reinterpret_cast<const char*>(s.data), static_cast<size_t>(chars));
    p.text({double(r.i32(36)), double(r.i32(40))}, text);
}

void stretch_dib(Playback& p, ByteView r) {
    Image img;
    bool top_down = false;
    if (!record_dib(r, r.u32(48), r.u32(56), img, top_down)) return;
    const double xs = r.i32(32), ys = r.i32(36), ws = r.i32(40), hs = r.i32(44);
    // Source rows count from the bottom of a bottom-up DIB.
    const double y0 = top_down ? ys : img.height - ys - hs;
    // In a bottom-up image of 100 rows, ys 10 and hs 20 give y0 = 70, so rows 70 to 89 from the
    // top are the source. The destination has its own size at 72 and 76.
    p.bitmap(r.i32(24), r.i32(28), r.i32(72), r.i32(76), img, {xs, y0, xs + ws, y0 + hs});
}

void set_dib_to_device(Playback& p, ByteView r) {
    Image img;
    bool top_down = false;
    if (!record_dib(r, r.u32(48), r.u32(56), img, top_down)) return;
    const double xs = r.i32(32), ys = r.i32(36), ws = r.i32(40), hs = r.i32(44);
    const double y0 = top_down ? ys : img.height - ys - hs;
    // This record is read without a destination size of its own, so the source size serves for
    // both.
    p.bitmap(r.i32(24), r.i32(28), ws, hs, img, {xs, y0, xs + ws, y0 + hs});
}

void blt(Playback& p, ByteView r, bool stretch) {
    const double x = r.i32(24), y = r.i32(28), w = r.i32(32), h = r.i32(36);
    const DWORD rop = r.u32(40);
    // Byte 88 holds the size of the bitmap's header. A record too short to have that field also
    // reads as 0 and takes this path.
    if (r.u32(88) == 0) { // no source bitmap: a pattern operation
        p.pattern_block(x, y, w, h, rop);
        return;
    }
    Image img;
    bool top_down = false;
    if (!record_dib(r, r.u32(84), r.u32(92), img, top_down)) return;
    const double xs = r.i32(44), ys = r.i32(48);
    // The stretch record carries a source size at 100 and 104; a plain blit takes the
    // destination's.
    const double ws = stretch ? r.i32(100) : w, hs = stretch ? r.i32(104) : h;
    // ys is used as it stands, with no flip by top_down as in stretch_dib: the source rectangle of
    // a blit counts from the top.
    p.bitmap(x, y, w, h, img, {xs, ys, xs + ws, ys + hs});
}

LOGFONTA font_of(ByteView r) {
    LOGFONTA lf{};
    lf.lfHeight = r.i32(12);
    lf.lfWidth = r.i32(16);
    lf.lfEscapement = r.i32(20);
    lf.lfOrientation = r.i32(24);
    lf.lfWeight = r.i32(28);
    lf.lfItalic = r.u8(32);
    lf.lfUnderline = r.u8(33);
    lf.lfStrikeOut = r.u8(34);
    lf.lfCharSet = r.u8(35);
    lf.lfOutPrecision = r.u8(36);
    lf.lfClipPrecision = r.u8(37);
    lf.lfQuality = r.u8(38);
    lf.lfPitchAndFamily = r.u8(39);
    const std::string face = cp1252_from_utf16(r.from(40), LF_FACESIZE - 1);
    // At most 31 characters go into the zeroed structure, so lfFaceName keeps its terminator.
    std::copy_n(face.c_str(), std::min(face.size(), size_t{LF_FACESIZE - 1}), lf.lfFaceName);
    return lf;
}

void select(Playback& p, uint32_t index) {
    if (index & kStockBit)
        p.select_stock(index & ~kStockBit);
    else
        p.select_object(index);
}

// Fields start at 8, after the type and size. r covers this one record, and a field beyond its end
// reads as 0 instead of picking up the next record's bytes, so the cases need no length checks of
// their own.
void play_record(Playback& p, ByteView r, uint32_t type) {
    auto box = [&](auto f) {
        f(double(r.i32(8)), double(r.i32(12)), double(r.i32(16)), double(r.i32(20)));
    };
    switch (type) {
    case kPolyBezier:
    case kPolygon:
    case kPolyline:
    case kPolyBezierTo:
    case kPolylineTo:
    case kPolyBezier16:
    case kPolygon16:
    case kPolyline16:
    case kPolyBezierTo16:
    case kPolylineTo16:
        poly(p, r, type);
        break;
    case kPolyPolyline:
    case kPolyPolygon:
    case kPolyPolyline16:
    case kPolyPolygon16:
        poly_poly(p, r, type);
        break;
    case kSetWindowExt:
        p.set_window_ext(r.i32(8), r.i32(12));
        break;
    case kSetWindowOrg:
        p.set_window_org(r.i32(8), r.i32(12));
        break;
    case kSetViewportExt:
        p.set_viewport_ext(r.i32(8), r.i32(12));
        break;
    case kSetViewportOrg:
        p.set_viewport_org(r.i32(8), r.i32(12));
        break;
    case kScaleViewportExt:
        p.scale_viewport_ext(r.i32(8), r.i32(12), r.i32(16), r.i32(20));
        break;
    case kScaleWindowExt:
        p.scale_window_ext(r.i32(8), r.i32(12), r.i32(16), r.i32(20));
        break;
    case kSetMapMode:
        p.set_map_mode(r.i32(8));
        break;
    case kSetBkMode:
        p.set_bk_mode(r.i32(8));
        break;
    case kSetPolyFillMode:
        p.set_fill_mode(r.i32(8));
        break;
    case kSetRop2:
        p.set_rop2(r.i32(8));
        break;
    case kSetTextAlign:
        p.set_text_align(r.u32(8));
        break;
    case kSetTextColor:
        p.set_text_color(r.u32(8));
        break;
    case kSetBkColor:
        p.set_bk_color(r.u32(8));
        break;
    case kMoveTo:
        p.move_to({double(r.i32(8)), double(r.i32(12))});
        break;
    case kLineTo:
        p.line_to({double(r.i32(8)), double(r.i32(12))});
        break;
    case kIntersectClipRect:
        box([&](double l, double t, double rr, double b) { p.intersect_clip(l, t, rr, b); });
        break;
    case kSaveDc:
        p.save();
        break;
    case kRestoreDc:
        // The argument is signed: RestoreDC takes a negative number as steps back from the current
        // state.
        p.restore(r.i32(8));
        break;
    case kSetWorldTransform:
        p.set_world(xform(r, 8));
        break;
    case kModifyWorldTransform:
        p.modify_world(xform(r, 8), r.i32(32));
        break;
    case kSelectObject:
        select(p, r.u32(8));
        break;
    case kDeleteObject:
        p.delete_object(r.u32(8));
        break;
    case kCreatePen:
        p.set_object(r.u32(8), Playback::pen(r.u32(12), r.i32(16), r.u32(24)));
        break;
    case kExtCreatePen:
        // The pen itself starts at 28, after the offsets and sizes of an optional bitmap. The
        // brush style at 36 is not read, so a patterned pen is made from its colour field alone.
        p.set_object(r.u32(8), Playback::pen(r.u32(28), r.u32(32), r.u32(40)));
        break;
    case kCreateBrush:
        p.set_object(r.u32(8), Playback::brush(r.u32(12), r.u32(16), r.u32(20)));
        break;
    case kCreateDibPatternBrush:
        p.set_object(r.u32(8), Playback::brush(BS_SOLID, mean_colour(r, r.u32(16), r.u32(24)), 0));
        break;
    case kCreateFont:
        p.set_object(r.u32(8), Playback::font(font_of(r)));
        break;
    case kEllipse:
        box([&](double l, double t, double rr, double b) { p.ellipse(l, t, rr, b); });
        break;
    case kRectangle:
        box([&](double l, double t, double rr, double b) { p.rectangle(l, t, rr, b); });
        break;
    case kRoundRect:
        box([&](double l, double t, double rr, double b) {
            p.round_rect(l, t, rr, b, r.i32(24), r.i32(28));
        });
        break;
    case kArc:
    case kChord:
    case kPie:
    case kArcTo: {
        const Playback::Curve kind = type == kArc     ? Playback::Curve::Arc
                                     : type == kChord ? Playback::Curve::Chord
                                     : type == kPie   ? Playback::Curve::Pie
                                                      : Playback::Curve::ArcTo;
        // In GDI the two points give the directions in which the curve starts and ends, seen from
        // the box's centre; they need not lie on the ellipse.
        const PointD s{double(r.i32(24)), double(r.i32(28))},
            e{double(r.i32(32)), double(r.i32(36))};
        box([&](double l, double t, double rr, double b) { p.curve(kind, l, t, rr, b, s, e); });
        break;
    }
    case kBeginPath:
        p.begin_path();
        break;
    case kEndPath:
        p.end_path();
        break;
    case kCloseFigure:
        p.close_figure();
        break;
    case kAbortPath:
        p.abort_path();
        break;
    case kFillPath:
        p.fill_path(true, false);
        break;
    case kStrokeAndFillPath:
        p.fill_path(true, true);
        break;
    case kStrokePath:
        p.fill_path(false, true);
        break;
    case kBitBlt:
        blt(p, r, false);
        break;
    case kStretchBlt:
        blt(p, r, true);
        break;
    case kStretchDiBits:
        stretch_dib(p, r);
        break;
    case kSetDiBitsToDevice:
        set_dib_to_device(p, r);
        break;
    case kTextOutA:
    case kTextOutW:
        text_out(p, r, type == kTextOutW);
        break;
    default: // not drawn: skipped
        break;
    }
}

} // namespace

bool read_emf_frame(ByteView f, MetafileFrame& out) {
    // 88 bytes reach the end of the last field read below, the device height in millimetres at 84.
    if (!f.has(0, 88) || f.u32(0) != kHeader || f.u32(40) != 0x464D4520u) return false;
    const uint32_t header = f.u32(4);
    // play_emf starts at this size without checking it again, so a file has to pass here first.
    if (header < 88 || header % 4 || !f.has(0, header)) return false;
    const double fl = f.i32(24), ft = f.i32(28), fr = f.i32(32), fb = f.i32(36);
    const double dev_x = f.i32(72), dev_y = f.i32(76), mm_x = f.i32(80), mm_y = f.i32(84);
    MetafileFrame m;
    // A device of 1024 pixels over 320 mm gives 3.2 pixels per mm. If a size is zero or negative,
    // the default of MetafileFrame stays.
    if (dev_x > 0 && dev_y > 0 && mm_x > 0 && mm_y > 0)
        m.pixels_per_mm = {dev_x / mm_x, dev_y / mm_y};
    // At 3.2 pixels per mm a frame 10000 wide is 100 mm, so 320 pixels; himetric_w is in the
    // frame's own unit and takes the 10000 as it is. The cap is needed because the difference of
    // two 32-bit values can reach about 4.29e9, beyond a LONG.
    if (fr > fl && fb > ft) { // the frame, in hundredths of a millimetre
        m.left = fl * m.pixels_per_mm.x / 100;
        m.top = ft * m.pixels_per_mm.y / 100;
        m.width = (fr - fl) * m.pixels_per_mm.x / 100;
        m.height = (fb - ft) * m.pixels_per_mm.y / 100;
        m.himetric_w = static_cast<LONG>(std::min(fr - fl, 1e9));
        m.himetric_h = static_cast<LONG>(std::min(fb - ft, 1e9));
    } else { // the bounds, in device pixels, both corners included
        const double bl = f.i32(8), bt = f.i32(12), br = f.i32(16), bb = f.i32(20);
        // Corners 0 and 99 make 100 pixels and equal corners make one, so just a reversed
        // rectangle is refused. At 4 pixels per mm, 100 pixels are 2500 hundredths of a
        // millimetre.
        if (br < bl || bb < bt) return false;
        m.left = bl;
        m.top = bt;
        m.width = br - bl + 1;
        m.height = bb - bt + 1;
        m.himetric_w = static_cast<LONG>(std::min(m.width * 100 / m.pixels_per_mm.x, 1e9));
        m.himetric_h = static_cast<LONG>(std::min(m.height * 100 / m.pixels_per_mm.y, 1e9));
    }
    // Put as a negated test so that NaN, which fails these comparisons, is refused too.
    if (!(m.width > 0 && m.height > 0 && std::isfinite(m.width) && std::isfinite(m.height)))
        return false;
    out = m;
    return true;
}

void play_emf(ByteView f, Playback& p) {
    // The header's byte count bounds the records when it is smaller.
    const uint64_t end = std::min<uint64_t>(f.size, f.u32(48) ? f.u32(48) : f.size);
    uint64_t at = f.u32(4);
    while (at + 8 <= end) {
        const uint32_t type = f.u32(at), size = f.u32(at + 4);
        // The minimum of 8 also keeps the loop moving, as a size of zero would repeat the same
        // record for ever. The loop condition keeps at below end, so end - at cannot wrap.
        if (size < 8 || size % 4 || size > end - at) break; // a broken record ends the file
        if (type == kEof) break;
        play_record(p, ByteView{f.data + at, size}, type);
        at += size;
    }
}

} // namespace tw::picture
