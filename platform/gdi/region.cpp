// Rectangular regions and the clip region of a context.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>
#include <cstdint>

namespace tw::gdi {
namespace {

// Corners may come in any order: (9, 2, 3, 8) becomes left 3, top 2, right 9, bottom 8.
RECT normalised(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool rect_empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

int region_type(const RECT& r) {
    return rect_empty(r) ? NULLREGION : SIMPLEREGION;
}

} // namespace
} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
    auto* rgn = new RegionObj;
    rgn->rect = normalised(x1, y1, x2, y2);
    // Every empty rectangle is stored as zeros: (5, 5, 5, 9) has no width, so GetRgnBox later
    // reports 0, 0, 0, 0.
    if (rect_empty(rgn->rect)) rgn->rect = {0, 0, 0, 0};
    return static_cast<HRGN>(tw::handle_insert(rgn));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
    if (!lprect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
    RegionObj* rgn = region_from(hrgn);
    if (!rgn || !lprc) return ERROR;
    *lprc = rgn->rect;
    return region_type(rgn->rect);
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) {
    Dc* dc = dc_from(hdc);
    if (!dc) return ERROR;
    // A null region takes the clip region away, and the answer is then SIMPLEREGION whatever
    // dc->clip holds.
    if (!hrgn) {
        dc_set_clip(*dc, nullptr);
        return SIMPLEREGION;
    }
    RegionObj* rgn = region_from(hrgn);
    if (!rgn) return ERROR;
    dc_set_clip(*dc, &rgn->rect);
    // Judged by the context's resulting clip, not by the region's own rectangle.
    return dc->clip.empty() ? NULLREGION : SIMPLEREGION;
}

// Writes the clip rectangle into a region the caller already owns. Returns 1 when it was copied, 0
// when the context has no clip region (the caller's region stays as it was) and -1 for a bad
// handle.
int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
    Dc* dc = dc_from(hdc);
    RegionObj* rgn = region_from(hrgn);
    if (!dc || !rgn) return -1;
    if (!dc->has_clip) return 0;
    rgn->rect = dc->clip_rgn;
    return 1;
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
    Dc* dc = dc_from(hdc);
    if (!dc || !lprect) return ERROR;
    // Logical coordinates of the drawable device area.
    const tw::raster::IRect& c = dc->clip;
    // Subtracts the viewport origin in 64 bits, then clamps: device column 0 with origin -10 is
    // logical 10.
    auto logical = [](int64_t v, int64_t o) {
        return static_cast<LONG>(std::clamp<int64_t>(v - o, INT32_MIN, INT32_MAX));
    };
    *lprect = {logical(c.left, dc->origin.x), logical(c.top, dc->origin.y),
               logical(c.right, dc->origin.x), logical(c.bottom, dc->origin.y)};
    return c.empty() ? NULLREGION : SIMPLEREGION;
}

} // namespace tw
