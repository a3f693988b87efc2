// Palettes. The screen is true colour: a palette is a table of colours that
// can be selected, realised (nothing to do) and read back.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>

using namespace tw::gdi;

namespace tw {

HPALETTE WINAPI CreatePalette(const LOGPALETTE* plpal) {
    if (!plpal || plpal->palVersion != 0x300 || plpal->palNumEntries == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* pal = new PaletteObj;
    pal->entries.assign(plpal->palPalEntry, plpal->palPalEntry + plpal->palNumEntries);
    return static_cast<HPALETTE>(tw::handle_insert(pal));
}

HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL /*bForceBkgd*/) {
    Dc* dc = dc_from(hdc);
    if (!dc || !palette_from(hPal)) return nullptr;
    HPALETTE old;
    {
        std::lock_guard lock(selection_mutex());
        old = dc->palette;
        dc->palette = hPal;
    }
    if (old != hPal) gdi_released(old);
    return old;
}

UINT WINAPI RealizePalette(HDC hdc) {
    return dc_from(hdc) ? 0 : static_cast<UINT>(-1);
}

UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries,
                              LPPALETTEENTRY pPalEntries) {
    PaletteObj* pal = palette_from(hpal);
    if (!pal) return 0;
    UINT size = static_cast<UINT>(pal->entries.size());
    if (!pPalEntries) return size;
    if (iStart >= size) return 0;
    UINT n = std::min(cEntries, size - iStart);
    std::copy_n(pal->entries.begin() + iStart, n, pPalEntries);
    return n;
}

// A true-colour screen has no system palette: nothing to copy.
UINT WINAPI GetSystemPaletteEntries(HDC hdc, UINT /*iStart*/, UINT /*cEntries*/,
                                    LPPALETTEENTRY /*pPalEntries*/) {
    (void)dc_from(hdc);
    return 0;
}

} // namespace tw
