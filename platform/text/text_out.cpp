// Text entry points of the drawing contexts: alignment, output, extents and
// metrics.
#include <algorithm>
#include <climits>
#include <cstring>

#include "gdi/dc.h"
#include "text/font_api.h"
#include "text/text_render.h"

namespace {

using tw::gdi::Dc;
using tw::text::Font;
using tw::text::SizedFace;

// The font selected into `dc`, falling back to the system font.
const Font* selected_font(const Dc& dc) {
    // A handle that does not name a live font gives null here, and the text then uses the system
    // font.
    if (const Font* f = tw::text::font_from(dc.font)) return f;
    return tw::text::font_from(tw::text::stock_font(SYSTEM_FONT));
}

int cell_height_of(const Font& font) {
    if (const SizedFace* f = font.face()) return f->cell_height();
    // No face at all: a cell of the asked size keeps layouts sane.
    const int64_t h = font.logfont.lfHeight;
    return h == 0 ? 16 : static_cast<int>(std::min<int64_t>(h < 0 ? -h : h, SizedFace::max_cell));
}

// Widths and positions are computed in 64 bits; results out of range stick at the 32-bit limits
// instead of wrapping.
LONG saturate(int64_t v) {
    return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

UINT WINAPI tw::SetTextAlign(HDC hdc, UINT align) {
    Dc* dc = tw::gdi::dc_from(hdc);
    if (!dc) return GDI_ERROR;
    const UINT old = dc->text_align;
    dc->text_align = align & TA_MASK;
    return old;
}

UINT WINAPI tw::GetTextAlign(HDC hdc) {
    Dc* dc = tw::gdi::dc_from(hdc);
    return dc ? dc->text_align : GDI_ERROR;
}

BOOL WINAPI tw::GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    Dc* dc = tw::gdi::dc_from(hdc);
    // An empty string may come with a null pointer: it gives width 0 and the font's cell height.
    if (!dc || !psizl || c < 0 || (c > 0 && !lpString)) return FALSE;
    const Font* font = selected_font(*dc);
    if (!font) return FALSE;
    const auto* text = reinterpret_cast<const unsigned char*>(lpString);
    // The width is measured along the text, so the font's escapement does not change the extent.
    const int64_t w =
        font->face() ? tw::text::text_advance(*font->face(), text, static_cast<size_t>(c)) : 0;
    psizl->cx = saturate(w);
    psizl->cy = cell_height_of(*font);
    return TRUE;
}

BOOL WINAPI tw::TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    Dc* dc = tw::gdi::dc_from(hdc);
    if (!dc || c < 0 || (c > 0 && !lpString)) return FALSE;
    // A sink takes over the whole call with the arguments as given: neither alignment nor
    // TA_UPDATECP has been applied to them at this point.
    if (dc->sink) return dc->sink->text_out(*dc, x, y, lpString, c);
    const Font* font = selected_font(*dc);
    if (!font) return FALSE;
    const auto* text = reinterpret_cast<const unsigned char*>(lpString);
    const size_t n = static_cast<size_t>(c);
    const SizedFace* face = font->face();

    // With TA_UPDATECP the x and y arguments are ignored and the current position is the reference
    // point.
    const bool update_cp = dc->text_align & TA_UPDATECP;
    int64_t rx = update_cp ? dc->pos.x : x;
    int64_t ry = update_cp ? dc->pos.y : y;

    tw::text::TextPlacement at;
    at.turns = tw::text::quarter_turns(font->logfont.lfEscapement);
    at.width = face ? tw::text::text_advance(*face, text, n) : 0;
    const tw::text::Direction d = tw::text::direction_of(at.turns);

    // Reference point within the cell, along and across the text.
    int64_t ref_along = 0;
    // TA_CENTER contains all the bits of the horizontal choice, so it doubles as the mask: TA_LEFT
    // is 0, TA_RIGHT 2, TA_CENTER 6. TA_BASELINE serves the vertical choice below in the same way.
    switch (dc->text_align & TA_CENTER) {
    case TA_CENTER:
        ref_along = at.width / 2;
        break;
    case TA_RIGHT:
        ref_along = at.width;
        break;
    default:
        break;
    }
    int64_t ref_down = 0;
    switch (dc->text_align & TA_BASELINE) {
    case TA_BASELINE:
        ref_down = face ? face->ascent() : 0;
        break;
    case TA_BOTTOM:
        ref_down = cell_height_of(*font);
        break;
    default:
        break;
    }
    const tw::raster::Point64 ref = tw::gdi::to_device(*dc, rx, ry);
    // Steps back from the reference point to the cell's corner. Right-aligned text 40 wide with
    // one quarter turn (along is 0, -1 and down is 1, 0) at device point (100, 100) starts at y =
    // 140 and runs up to 100; with baseline alignment and an ascent of 12, cell_x becomes 88.
    at.cell_x = ref.x - ref_along * d.along_x - ref_down * d.down_x;
    at.cell_y = ref.y - ref_along * d.along_y - ref_down * d.down_y;

    if (face && n > 0)
        tw::text::render_text(dc->surface, tw::gdi::dc_clip(*dc), *face, at, text, n,
                              dc->bk_mode == OPAQUE, tw::gdi::pixel_from_colorref(dc->bk_color),
                              tw::gdi::pixel_from_colorref(dc->text_color));

    // Moves the position to where the next string continues: for upright text 40 wide at x = 100,
    // left alignment moves it to 140 and right alignment to 60, while centred text leaves it
    // alone.
    if (update_cp) {
        int64_t move = 0;
        switch (dc->text_align & TA_CENTER) {
        case TA_CENTER:
            break;
        case TA_RIGHT:
            move = -at.width;
            break;
        default:
            move = at.width;
            break;
        }
        dc->pos.x = saturate(rx + move * d.along_x);
        dc->pos.y = saturate(ry + move * d.along_y);
    }
    return TRUE;
}

BOOL WINAPI tw::GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
    Dc* dc = tw::gdi::dc_from(hdc);
    if (!dc || !lptm) return FALSE;
    const Font* font = selected_font(*dc);
    if (!font) return FALSE;
    // Starts zeroed and is copied to the caller at the end, so fields not set here read 0.
    TEXTMETRICA tm{};
    const LOGFONTA& lf = font->logfont;
    tm.tmHeight = cell_height_of(*font);
    if (const SizedFace* f = font->face()) {
        tm.tmAscent = f->ascent();
        tm.tmDescent = f->descent();
        tm.tmInternalLeading = f->internal_leading();
        tm.tmAveCharWidth = f->ave_char_width();
        tm.tmMaxCharWidth = f->max_char_width();
        // The flag's name is historical: set means variable pitch.
        tm.tmPitchAndFamily =
            static_cast<BYTE>((lf.lfPitchAndFamily & 0xF0) | TMPF_TRUETYPE | TMPF_VECTOR |
                              (f->fixed_pitch() ? 0 : TMPF_FIXED_PITCH));
    } else {
        tm.tmAscent = tm.tmHeight;
    }
    // The weight and the style flags below repeat what the font was asked for, not what the
    // matched face has; weight 0 means no preference and is reported as normal.
    tm.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    tm.tmCharSet = lf.lfCharSet;
    *lptm = tm;
    return TRUE;
}
