// Pens: CreatePen, CreatePenIndirect, ExtCreatePen and the pen's paint.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>

namespace tw::gdi {
namespace {

constexpr DWORD kMaxStyleEntries = 16;

// Cosmetic styles as on-off pixel runs.
std::vector<uint32_t> cosmetic_runs(DWORD style) {
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
    case PS_ALTERNATE:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// Dash entries in the rasterizer's terms: a dash d covers d + 1 pixels of a
// one-pixel line, a gap g leaves g - 1. A pattern with no gap is solid.
std::vector<uint32_t> raster_dashes(const std::vector<uint32_t>& entries) {
    bool any_gap = false;
    for (size_t i = 1; i < entries.size(); i += 2)
        any_gap = any_gap || entries[i] != 0;
    if (!any_gap) return {};
    std::vector<uint32_t> d = entries;
    if (d.size() % 2) d.push_back(0);
    return d;
}

} // namespace

HPEN pen_create(DWORD style, int64_t width, COLORREF color, const DWORD* entries, DWORD count,
                bool extended) {
    auto* pen = new PenObj;
    pen->style = style;
    pen->extended = extended;
    pen->color = color & 0x00FFFFFF;
    pen->pixel = pixel_from_colorref(pen->color);
    pen->width = static_cast<DWORD>(std::clamp<int64_t>(width, 0, 0xFFFFFFFFLL));
    DWORD kind = style & PS_STYLE_MASK;
    pen->null = kind == PS_NULL;
    pen->raster.width = std::max<int64_t>(width, 1);
    if (kind == PS_USERSTYLE) {
        pen->style_entries.assign(entries, entries + count);
        pen->raster.dashes = raster_dashes(std::vector<uint32_t>(entries, entries + count));
    } else if (pen->raster.width == 1) {
        // Styled cosmetic lines: on-off runs of pixels.
        std::vector<uint32_t> runs = cosmetic_runs(kind);
        for (size_t i = 0; i < runs.size(); ++i)
            runs[i] = i % 2 ? runs[i] + 1 : runs[i] - 1;
        pen->raster.dashes = runs;
    }
    return static_cast<HPEN>(handle_insert(pen));
}

raster::Paint pen_paint(const Dc& dc) {
    return raster::Paint::solid(dc.pen_obj->pixel, dc_mix(dc));
}

bool has_pen(const Dc& dc) {
    return dc.pen_obj && !dc.pen_obj->null;
}

} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
    DWORD kind = static_cast<DWORD>(iStyle) & PS_STYLE_MASK;
    if (static_cast<DWORD>(iStyle) > PS_INSIDEFRAME || kind == PS_USERSTYLE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return pen_create(kind, cWidth, color, nullptr, 0, false);
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) {
    if (!plpen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

HPEN WINAPI ExtCreatePen(DWORD iPenStyle, DWORD cWidth, const LOGBRUSH* plbrush, DWORD cStyle,
                         const DWORD* pstyle) {
    DWORD kind = iPenStyle & PS_STYLE_MASK;
    bool user = kind == PS_USERSTYLE;
    bool bad = !plbrush || kind > PS_ALTERNATE || cStyle > kMaxStyleEntries ||
               (cStyle > 0 && !pstyle) || (!user && cStyle != 0);
    if (bad) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A width that does not fit an int is a negative one given as DWORD.
    int64_t width = static_cast<int32_t>(cWidth);
    if ((iPenStyle & PS_TYPE_MASK) == PS_COSMETIC) width = 1;
    if (plbrush->lbStyle == BS_NULL) iPenStyle = (iPenStyle & ~PS_STYLE_MASK) | PS_NULL;
    return pen_create(iPenStyle, width, plbrush->lbColor, pstyle, cStyle, true);
}

} // namespace tw
