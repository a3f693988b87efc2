/*
 * Builds an off-screen page from a memory DC with a bitmap selected into it, and reads results
 * straight from the surface behind that DC. Filling the page with one marker value lets the box
 * searches tell drawn pixels from undrawn ones; drawing in exactly that value would go unnoticed
 * by touched().
 */
#include "memory_page.h"

#include <algorithm>

MemoryPage::MemoryPage(int width, int height) : width_(width), height_(height) {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(dc_, width, height);
    // The DC's own bitmap is kept because the destructor must select it back before deleting ours.
    old_bitmap_ = SelectObject(dc_, bitmap_);
    clear();
}

MemoryPage::~MemoryPage() {
    SelectObject(dc_, old_bitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

const tw::raster::Surface& MemoryPage::surface() const {
    return tw::gdi::dc_from(dc_)->surface;
}

uint32_t MemoryPage::at(int x, int y) const {
    return surface().row(y)[x];
}

void MemoryPage::clear() {
    for (int y = 0; y < height_; ++y)
        std::fill(surface().row(y), surface().row(y) + width_, untouched);
}

namespace {

template <class Pred> InkBox box_where(const MemoryPage& p, Pred pred) {
    // Starts inside out, so the first match sets all four sides. Without a match it stays empty
    // and becomes all zeros, which makes empty results compare equal.
    InkBox b{p.width(), p.height(), 0, 0};
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (pred(p.at(x, y))) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
    return b.empty() ? InkBox{} : b;
}

} // namespace

InkBox MemoryPage::touched() const {
    return box_where(*this, [](uint32_t v) { return v != untouched; });
}

InkBox MemoryPage::box_of(uint32_t value) const {
    return box_where(*this, [value](uint32_t v) { return v == value; });
}

long MemoryPage::count_of(uint32_t value) const {
    long n = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            n += at(x, y) == value;
    return n;
}
