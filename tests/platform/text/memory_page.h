// A memory drawing context on a 32-bit bitmap, for drawing text in tests.
#pragma once

#include <cstdint>
#include <ostream>

#include "gdi/dc.h"
#include "twplatform.h"

struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0; // right/bottom exclusive
    bool empty() const { return left >= right || top >= bottom; }
    bool operator==(const InkBox&) const = default;
};
inline void PrintTo(const InkBox& b, std::ostream* os) {
    *os << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

class MemoryPage {
  public:
    static constexpr uint32_t untouched = 0x123456;

    MemoryPage(int width, int height);
    ~MemoryPage();
    MemoryPage(const MemoryPage&) = delete;
    MemoryPage& operator=(const MemoryPage&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t at(int x, int y) const; // surface pixel 0x00RRGGBB
    void clear();                    // every pixel back to `untouched`
    // Bounding box of pixels that are not `untouched` / that equal `value`.
    InkBox touched() const;
    InkBox box_of(uint32_t value) const;
    long count_of(uint32_t value) const;

  private:
    const tw::raster::Surface& surface() const;
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr;
};
