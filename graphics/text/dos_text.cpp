/*
 * Measures and draws text for the DOS display, in a stroke font, in the 8 x 8 ROM font or, when
 * that is not there, in the font of the drawing context. DosDrawText works out the style, the
 * extent and from them a Placement, which maps points of the text to the page. Upright text that
 * is copied and small enough goes to the page as kept runs; other stroke and ROM text is gathered
 * in a TextMask and painted in one go. Kept glyphs are used only under the lock of their store.
 * The rectangle returned bounds what may have changed.
 */
#include "text/dos_text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

#include "graphics.h"
#include "text/bitmap_glyphs.h"
#include "text/dos_text_style.h"
#include "text/stroke_glyphs.h"
#include "text/text_mask.h"

namespace {

DosTextStyle StyleOf(const WindowData& wd) {
    return DosTextStyleFor(wd.text_font, wd.text_charsize, wd.user_mult_x, wd.user_div_x,
                           wd.user_mult_y, wd.user_div_y);
}

// Places text of `width` along and `height` across: the box it takes on the
// page for its direction and justification, and the mapping from a point of
// the text (along from its start, across from its top) to the page.
class Placement {
  public:
    // A quarter turn swaps the box's sides. For width 80 at x = 100, unturned, CENTER_TEXT gives
    // columns 60 to 139, and RIGHT_TEXT gives 21 to 100, so that the last column falls on x
    // itself.
    Placement(int turns, int horiz, int vert, int64_t x, int64_t y, int width, int height)
        : turns_(turns), width_(width), height_(height) {
        const int64_t bw = turns % 2 ? height : width, bh = turns % 2 ? width : height;
        left_ = x - (horiz == CENTER_TEXT ? bw / 2 : horiz == RIGHT_TEXT ? bw - 1 : 0);
        top_ = y - (vert == CENTER_TEXT ? bh / 2 : vert == BOTTOM_TEXT ? bh - 1 : 0);
        right_ = left_ + bw;
        bottom_ = top_ + bh;
    }

    // The box, widened by `margin` on each side and clipped to `clip`.
    RECT Box(int margin, const RECT& clip) const {
        // Each side is clamped by itself, so a box wholly outside `clip` collapses to an empty
        // one, which DosDrawText tests for. The clamping also brings the 64-bit sides into the
        // range of LONG.
        return RECT{
            static_cast<LONG>(std::clamp<int64_t>(left_ - margin, clip.left, clip.right)),
            static_cast<LONG>(std::clamp<int64_t>(top_ - margin, clip.top, clip.bottom)),
            static_cast<LONG>(std::clamp<int64_t>(right_ + margin, clip.left, clip.right)),
            static_cast<LONG>(std::clamp<int64_t>(bottom_ + margin, clip.top, clip.bottom))};
    }

    // Text (turned the text's way) to page.
    void Map(double along, double across, double* x, double* y) const {
        // One turn makes the text run upwards, two put it upside down and three make it run
        // downwards. The - 1 keeps pixels on pixels: at one turn and width 80, along 0 is the
        // box's bottom row, top_ + 79, and along 79 is top_.
        switch (turns_) {
        case 0:
            *x = left_ + along, *y = top_ + across;
            break;
        case 1:
            *x = left_ + across, *y = top_ + (width_ - 1) - along;
            break;
        case 2:
            *x = left_ + (width_ - 1) - along, *y = top_ + (height_ - 1) - across;
            break;
        default:
            *x = left_ + (height_ - 1) - across, *y = top_ + along;
            break;
        }
    }

    // The page rectangle of a text rectangle (right and bottom exclusive).
    RECT MapRect(int64_t a0, int64_t c0, int64_t a1, int64_t c1) const {
        // Maps the first and the last pixel, not the exclusive edges, because a turn changes which
        // corner is the least. At one turn with width 80 and top_ 0, columns 0 to 8 of the text
        // map to rows 79 and 72, which gives top 72 and bottom 80.
        double x0, y0, x1, y1;
        Map(static_cast<double>(a0), static_cast<double>(c0), &x0, &y0);
        Map(static_cast<double>(a1 - 1), static_cast<double>(c1 - 1), &x1, &y1);
        // Converting a double outside the range of LONG is undefined, so far-off values are held
        // at a billion.
        const auto clamp = [](double v) { return static_cast<LONG>(std::clamp(v, -1.0e9, 1.0e9)); };
        return RECT{clamp(std::min(x0, x1)), clamp(std::min(y0, y1)), clamp(std::max(x0, x1) + 1),
                    clamp(std::max(y0, y1) + 1)};
    }

    int turns() const { return turns_; }

  private:
    int turns_;
    int64_t width_, height_;
    int64_t left_, top_, right_, bottom_;
};

// Rounds half away from zero, as llround, for the offsets of characters.
int64_t Round(double v) {
    return static_cast<int64_t>(v < 0 ? v - 0.5 : v + 0.5);
}

// Right and bottom edges are exclusive: rectangles that only touch do not meet.
bool Meets(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Text too large for kept glyphs: stroke by stroke, each clipped to the
// part of the page that can change.
void DrawStrokesDirect(const DosTextStyle& style, const Placement& place, std::string_view text,
                       int thickness, TextMask& mask) {
    const StrokeFont& font = *style.stroke;
    const RECT area = mask.area();
    double advance = 0.0;
    for (unsigned char c : text) {
        const StrokeGlyph& g = font.glyph(c);
        // The offset is worked out anew from the sum of the widths in font units, so what one
        // character's offset is rounded by does not add up along the text.
        const double start = DosStrokeOffset(style, advance);
        advance += g.right - g.left;
        const double end = DosStrokeOffset(style, advance);
        // The margin leaves room for the thickness of the lines and for the fractions the casts
        // cut off; too small a cell would drop characters whose edge is still visible.
        const int64_t m = 2 + thickness;
        const RECT cell = place.MapRect(static_cast<int64_t>(start) - m, -m,
                                        static_cast<int64_t>(end) + m + 1, style.height + m);
        if (!Meets(cell, area)) continue;
        uint32_t first = 0;
        // Each entry is the index after a stroke's last point: ends of 3 and 5 mean points 0 to 2
        // and then 3 to 4, with no line between them.
        for (uint32_t last : g.stroke_ends) {
            double px = 0, py = 0;
            for (uint32_t i = first; i < last; ++i) {
                double x, y;
                place.Map(start + (g.points[i].x - g.left) * style.unit_x,
                          (g.points[i].y - font.top) * style.unit_y, &x, &y);
                // The first point is drawn as a line to itself, so a stroke of a single point
                // still leaves a dot.
                if (i == first)
                    mask.Line(x, y, x, y, thickness);
                else
                    mask.Line(px, py, x, y, thickness);
                px = x;
                py = y;
            }
            first = last;
        }
    }
}

// Glyphs up to 256 pixels are rasterized once and kept.
bool Keepable(const DosTextStyle& style) {
    // The second test stands for the width, since the two axes scale separately: a font 60 units
    // high with unit_x 5 comes to 300 and is not kept, even if style.height is only 100.
    constexpr double kept_glyph_size = 256.0;
    return style.height <= kept_glyph_size &&
           style.unit_x * (style.stroke->bottom - style.stroke->top) <= kept_glyph_size;
}

void DrawStrokes(const DosTextStyle& style, const Placement& place, std::string_view text,
                 int thickness, TextMask& mask) {
    if (!Keepable(style)) return DrawStrokesDirect(style, place, text, thickness, mask);
    const RECT area = mask.area();
    // Taken before the face is looked up and held to the end, as the glyphs are used throughout
    // the loop.
    const auto lock = LockStrokeGlyphs();
    KeptStrokeFace& glyphs = KeptStrokeGlyphs(style, thickness);
    double advance = 0.0;
    for (unsigned char c : text) {
        const StrokeGlyph& g = style.stroke->glyph(c);
        // A kept glyph has its pixels fixed, so it can start only at a whole pixel;
        // DrawStrokesDirect keeps the fraction.
        const int64_t start = Round(DosStrokeOffset(style, advance));
        advance += g.right - g.left;
        const TextMask& glyph = glyphs.glyph(c).mask;
        const RECT box = glyph.area();
        if (!Meets(place.MapRect(start + box.left, box.top, start + box.right, box.bottom), area))
            continue;
        // Unturned, the glyph's pixels lie as the page's do and the mask is merged whole. Turned
        // text has to map each set pixel by itself.
        if (place.turns() == 0) {
            double x, y;
            place.Map(static_cast<double>(start), 0, &x, &y);
            mask.Or(glyph, static_cast<int64_t>(x), static_cast<int64_t>(y));
            continue;
        }
        glyph.ForEachSet([&](int64_t along, int64_t across) {
            double x, y;
            place.Map(static_cast<double>(start + along), static_cast<double>(across), &x, &y);
            mask.Plot(static_cast<int64_t>(x), static_cast<int64_t>(y));
        });
    }
}

// Upright text copied on the page needs no mask (a pixel two characters
// share is painted the same twice): each character's runs are copied.
void CopyStrokeRuns(HDC dc, const DosTextStyle& style, const Placement& place,
                    std::string_view text, int thickness, const RECT& area) {
    const auto lock = LockStrokeGlyphs();
    KeptStrokeFace& glyphs = KeptStrokeGlyphs(style, thickness);
    double x0, y0;
    place.Map(0, 0, &x0, &y0);
    const int64_t y = static_cast<int64_t>(y0);
    const COLORREF color = GetTextColor(dc);
    double advance = 0.0;
    for (unsigned char c : text) {
        const StrokeGlyph& g = style.stroke->glyph(c);
        const int64_t x = static_cast<int64_t>(x0) + Round(DosStrokeOffset(style, advance));
        advance += g.right - g.left;
        const KeptGlyph& glyph = glyphs.glyph(c);
        const RECT& b = glyph.bounds;
        if (x + b.right <= area.left || x + b.left >= area.right || y + b.bottom <= area.top ||
            y + b.top >= area.bottom)
            continue;
        // Within the area, so within the int range.
        TwCopyRuns(dc, static_cast<int>(x), static_cast<int>(y), glyph.runs.data(),
                   static_cast<int>(glyph.runs.size()), &b, color);
    }
}

void CopyBitmapRuns(HDC dc, const DosTextStyle& style, const RomFont& font, const Placement& place,
                    std::string_view text, const RECT& area) {
    const auto lock = LockBitmapGlyphs();
    KeptBitmapFace& glyphs = KeptBitmapGlyphs(font, style.multiple_x, style.multiple_y);
    double x0, y0;
    place.Map(0, 0, &x0, &y0);
    const int64_t y = static_cast<int64_t>(y0), width = 8 * style.multiple_x;
    const COLORREF color = GetTextColor(dc);
    for (size_t i = 0; i < text.size(); ++i) {
        const int64_t x = static_cast<int64_t>(x0) + static_cast<int64_t>(i) * width;
        // x only grows, so nothing after this character can be visible, whereas one left of the
        // area may be followed by some that are. At multiple_x 2 the cells are 16 pixels wide, and
        // character 3 starts 48 pixels in.
        if (x >= area.right) break;
        if (x + width <= area.left || y + 8 * style.multiple_y <= area.top || y >= area.bottom)
            continue;
        const BitmapGlyph& glyph = glyphs.glyph(static_cast<unsigned char>(text[i]));
        TwCopyRuns(dc, static_cast<int>(x), static_cast<int>(y), glyph.runs.data(),
                   static_cast<int>(glyph.runs.size()), &glyph.bounds, color);
    }
}

void DrawBitmap(const DosTextStyle& style, const RomFont& font, const Placement& place,
                std::string_view text, TextMask& mask) {
    const RECT area = mask.area();
    const int64_t mx = style.multiple_x, my = style.multiple_y;
    for (size_t i = 0; i < text.size(); ++i) {
        const int64_t start = static_cast<int64_t>(i) * 8 * mx;
        if (!Meets(place.MapRect(start, 0, start + 8 * mx, 8 * my), area)) continue;
        const uint8_t* rows = font.glyph(static_cast<unsigned char>(text[i]));
        // At one pixel per cell pixel a font row is already eight mask pixels, so it is merged as
        // a byte; larger or turned text fills a block for each set bit.
        if (place.turns() == 0 && mx == 1 && my == 1) {
            double x, y;
            place.Map(static_cast<double>(start), 0, &x, &y);
            for (int r = 0; r < 8; ++r)
                mask.OrByte(static_cast<int64_t>(x), static_cast<int64_t>(y) + r, rows[r]);
            continue;
        }
        for (int r = 0; r < 8; ++r)
            for (int b = 0; b < 8; ++b)
                if (rows[r] & (0x80 >> b)) {
                    // With mx 2 and my 3, bit 1 of row 2 in character 1 gives a = 16 + 2 = 18 and
                    // c = 6: columns 18 and 19, rows 6 to 8 of the text.
                    const int64_t a = start + b * mx, c = r * my;
                    const RECT px = place.MapRect(a, c, a + mx, c + my);
                    mask.Fill(px.left, px.top, px.right, px.bottom);
                }
    }
}

int Turns(const WindowData& wd) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second one:
    // -1 becomes 3, and 5 becomes 1.
    return ((wd.text_direction % 4) + 4) % 4;
}

int Justified(int value, int fallback) {
    return value >= LEFT_TEXT && value <= RIGHT_TEXT ? value : fallback;
}

// Without the bitmap font's file: the page's own font, transparent, placed
// by its extent.
RECT DrawWithPageFont(HDC dc, const Placement& place, std::string_view text, const RECT& clip) {
    double x, y;
    place.Map(0, 0, &x, &y);
    // Alignment and background mode belong to the page's context and are put back afterwards.
    // TA_NOUPDATECP keeps TextOutA from moving the current position, which DosDrawText has already
    // advanced.
    const UINT align = GetTextAlign(dc);
    const int mode = SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    TextOutA(dc, static_cast<int>(x), static_cast<int>(y), text.data(),
             static_cast<int>(std::min<size_t>(text.size(), INT_MAX)));
    SetTextAlign(dc, align);
    SetBkMode(dc, mode);
    return place.Box(0, clip);
}

} // namespace

namespace {

// Has to choose the font by the same tests as DosDrawText, since the justification and the box
// there rest on this size.
SIZE Extent(const DosTextStyle& style, HDC dc, const char* text) {
    const std::string_view s(text);
    if (!style.stroke && !PcRomFont(8)) {
        SIZE size{0, 0};
        GetTextExtentPoint32A(dc, text, static_cast<int>(std::min<size_t>(s.size(), INT_MAX)),
                              &size);
        return size;
    }
    return SIZE{DosTextWidth(style, s), style.height};
}

} // namespace

SIZE DosTextExtent(const WindowData& wd, HDC dc, const char* text) {
    return Extent(StyleOf(wd), dc, text);
}

RECT DosDrawText(const WindowData& wd, HDC dc, bool at_current_position, int x, int y,
                 const char* text) {
    const std::string_view s(text);
    const DosTextStyle style = StyleOf(wd);
    const SIZE extent = Extent(style, dc, text);
    POINT cp{x, y};
    if (at_current_position) GetCurrentPositionEx(dc, &cp);
    const int turns = Turns(wd);
    const int horiz = Justified(wd.text_horiz, LEFT_TEXT);
    const Placement place(turns, horiz, Justified(wd.text_vert, TOP_TEXT), cp.x, cp.y, extent.cx,
                          extent.cy);
    // Done before the clipping tests, so text outside the page still advances the position: from
    // 10, text 80 wide leaves it at 90. Turned, centred or right-justified text leaves it where it
    // was.
    if (at_current_position && turns == 0 && horiz == LEFT_TEXT)
        MoveToEx(dc,
                 static_cast<int>(std::clamp<int64_t>(int64_t{cp.x} + extent.cx, INT_MIN, INT_MAX)),
                 cp.y, NULL);
    RECT clip{0, 0, 0, 0};
    // An empty rectangle tells the caller that no pixel was touched.
    if (GetClipBox(dc, &clip) == ERROR || s.empty()) return RECT{0, 0, 0, 0};
    // Line thickness matters only to stroke fonts and is held to 1 to 3; for bitmap text the 1
    // just widens the box below.
    const int thickness = style.stroke ? std::clamp(wd.line_thickness.load(), 1, 3) : 1;
    const RomFont* rom = style.stroke ? nullptr : PcRomFont(8);
    if (!style.stroke && !rom) return DrawWithPageFont(dc, place, s, clip);
    const RECT area = place.Box(thickness, clip);
    if (area.left >= area.right || area.top >= area.bottom) return RECT{0, 0, 0, 0};
    // Upright text copied needs no mask; XOR text does (each pixel once), and
    // turned or very large text draws through it.
    if (turns == 0 && GetROP2(dc) != R2_XORPEN) {
        // Text too large for the kept glyphs passes both tests by and goes through the mask, even
        // when it is upright.
        if (style.stroke && Keepable(style)) {
            CopyStrokeRuns(dc, style, place, s, thickness, area);
            return area;
        }
        if (!style.stroke && style.multiple_x <= kept_bitmap_multiple &&
            style.multiple_y <= kept_bitmap_multiple) {
            CopyBitmapRuns(dc, style, *rom, place, s, area);
            return area;
        }
    }
    TextMask mask(area);
    if (style.stroke)
        DrawStrokes(style, place, s, thickness, mask);
    else
        DrawBitmap(style, *rom, place, s, mask);
    // Characters and strokes may overlap in the mask; painting once at the end keeps XOR from
    // turning a shared pixel back.
    mask.Paint(dc);
    return mask.area();
}
