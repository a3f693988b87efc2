// Several polygons filled as one figure with the alternate rule, then
// outlined: the rings are joined by seams that run there and back, which
// the alternate rule cancels, and filled without a pen.
#include "tw/gdi.h"
#include "tw/kernel.h"

#include <new>
#include <vector>

BOOL WINAPI tw::PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz) {
    if (!apt || !asz || csz <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<POINT> joined;
    try {
        size_t at = 0;
        for (int i = 0; i < csz; ++i) {
            if (asz[i] < 0) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return FALSE;
            }
            const POINT* ring = apt + at;
            at += static_cast<size_t>(asz[i]);
            if (asz[i] < 2) continue;
            joined.insert(joined.end(), ring, ring + asz[i]);
            joined.push_back(ring[0]); // back to the ring's start
            if (joined.size() > static_cast<size_t>(asz[i]) + 1)
                joined.push_back(joined.front()); // and back to the first ring's
        }
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    if (joined.size() < 3) return TRUE;
    HGDIOBJ pen = SelectObject(hdc, GetStockObject(NULL_PEN));
    if (!pen) return FALSE;
    Polygon(hdc, joined.data(), static_cast<int>(joined.size()));
    SelectObject(hdc, pen);
    size_t at = 0;
    std::vector<POINT> closed;
    for (int i = 0; i < csz; ++i) {
        const POINT* ring = apt + at;
        at += static_cast<size_t>(asz[i]);
        if (asz[i] < 2) continue;
        closed.assign(ring, ring + asz[i]);
        closed.push_back(ring[0]);
        Polyline(hdc, closed.data(), static_cast<int>(closed.size()));
    }
    return TRUE;
}
