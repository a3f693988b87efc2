/*
 * Cuts a surface's bounds down to an optional clip; a null clip leaves them whole.
 */
#include "raster/raster.h"

#include <algorithm>

namespace tw::raster {

IRect clip_to_surface(const Surface& s, const IRect* clip) {
    IRect r{0, 0, std::max(s.width, 0), std::max(s.height, 0)};
    if (!s.pixels) return IRect{};
    if (clip) {
        r.left = std::max(r.left, clip->left);
        r.top = std::max(r.top, clip->top);
        r.right = std::min(r.right, clip->right);
        r.bottom = std::min(r.bottom, clip->bottom);
    }
    // Disjoint inputs give crossed edges, replaced here by the default rectangle.
    if (r.empty()) return IRect{};
    return r;
}

} // namespace tw::raster
