// Colours, background and mix modes, viewport origin and current position.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>

namespace tw::gdi {
namespace {

// The argument must already be 64-bit: a sum formed in 32 bits would have overflowed before it
// could be clamped.
LONG saturate(int64_t v) {
    return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace
} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
    Dc* dc = dc_from(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->text_color;
    // Keeps the three colour bytes and drops the top one: 0x01FF8040 is stored as 0x00FF8040. A
    // stored colour therefore never equals CLR_INVALID, which the getter returns for a bad handle.
    dc->text_color = color & 0x00FFFFFF;
    return old;
}

COLORREF WINAPI GetTextColor(HDC hdc) {
    Dc* dc = dc_from(hdc);
    return dc ? dc->text_color : CLR_INVALID;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
    Dc* dc = dc_from(hdc);
    if (!dc) return CLR_INVALID;
    COLORREF old = dc->bk_color;
    // Masked like the text colour, so GetBkColor can also report failure with CLR_INVALID.
    dc->bk_color = color & 0x00FFFFFF;
    return old;
}

COLORREF WINAPI GetBkColor(HDC hdc) {
    Dc* dc = dc_from(hdc);
    return dc ? dc->bk_color : CLR_INVALID;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    Dc* dc = dc_from(hdc);
    if (!dc) return 0;
    // A rejected mode leaves the old one in place. Neither valid mode is 0, so 0 is free to mean
    // failure here and in GetBkMode.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int old = dc->bk_mode;
    dc->bk_mode = mode;
    return old;
}

int WINAPI GetBkMode(HDC hdc) {
    Dc* dc = dc_from(hdc);
    return dc ? dc->bk_mode : 0;
}

int WINAPI SetROP2(HDC hdc, int rop2) {
    Dc* dc = dc_from(hdc);
    if (!dc) return 0;
    // The R2 codes run without gaps from 1 to 16, so a range check is enough, and 0 can again mean
    // failure.
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int old = dc->rop2;
    dc->rop2 = rop2;
    return old;
}

int WINAPI GetROP2(HDC hdc) {
    Dc* dc = dc_from(hdc);
    return dc ? dc->rop2 : 0;
}

BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    // The old origin is handed out before it is overwritten. The new one replaces it and is not
    // added to it.
    if (lppt) *lppt = dc->origin;
    dc->origin = {x, y};
    return TRUE;
}

BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint) {
    Dc* dc = dc_from(hdc);
    if (!dc || !lppoint) return FALSE;
    *lppoint = dc->origin;
    return TRUE;
}

// Results beyond the 32-bit range saturate.
BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c) {
    Dc* dc = dc_from(hdc);
    // A count of 0 succeeds even with a null array; a negative count fails.
    if (!dc || (c > 0 && !lppt) || c < 0) return FALSE;
    for (int i = 0; i < c; ++i)
        lppt[i] = {saturate(int64_t{lppt[i].x} + dc->origin.x),
                   saturate(int64_t{lppt[i].y} + dc->origin.y)};
    return TRUE;
}

// Undoes LPtoDP except where that saturated. With origin 10, 25 goes to 35 and back to 25, but
// INT32_MAX stays INT32_MAX on the way out and comes back 10 lower.
BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c) {
    Dc* dc = dc_from(hdc);
    if (!dc || (c > 0 && !lppt) || c < 0) return FALSE;
    for (int i = 0; i < c; ++i)
        lppt[i] = {saturate(int64_t{lppt[i].x} - dc->origin.x),
                   saturate(int64_t{lppt[i].y} - dc->origin.y)};
    return TRUE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    // lppt may be null when the caller has no use for the old position.
    if (lppt) *lppt = dc->pos;
    dc->pos = {x, y};
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
    Dc* dc = dc_from(hdc);
    if (!dc || !lppt) return FALSE;
    *lppt = dc->pos;
    return TRUE;
}

} // namespace tw
