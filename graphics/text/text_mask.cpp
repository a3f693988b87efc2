/*
 * Collects pixels in rows of packed bytes, the leftmost pixel in bit 7, and hands them to the page
 * in one call. Callers give page coordinates, and each method subtracts the area's corner. Plot
 * drops what falls outside; the byte-wise methods write directly where there is room and go
 * through Plot at the edges. Bits are only ever set, so overlapping strokes still count once when
 * painted.
 */
#include "text/text_mask.h"

#include <algorithm>
#include <cmath>

// Rows take whole bytes: 9 pixels need (9 + 7) / 8 = 2. If either side is empty, all sizes become
// 0, so later calls find nothing to change.
TextMask::TextMask(RECT area)
    : area_(area), width_(std::max(0L, static_cast<long>(area.right) - area.left)),
      height_(std::max(0L, static_cast<long>(area.bottom) - area.top)), stride_((width_ + 7) / 8) {
    if (empty()) width_ = height_ = stride_ = 0;
    bits_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height_), 0);
}

void TextMask::Plot(int64_t x, int64_t y) {
    x -= area_.left;
    y -= area_.top;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Pixel 10 of a row is byte 1, bit 0x80 >> 2 = 0x20.
    bits_[static_cast<size_t>(y) * stride_ + static_cast<size_t>(x / 8)] |=
        static_cast<uint8_t>(0x80 >> (x % 8));
}

void TextMask::PlotSquare(int64_t x, int64_t y, int thickness) {
    if (thickness <= 1) return Plot(x, y);
    // Thickness 3 covers x - 1 to x + 1; an even thickness reaches one further right and down, so
    // 4 covers x - 1 to x + 2.
    const int64_t before = (thickness - 1) / 2;
    Fill(x - before, y - before, x - before + thickness, y - before + thickness);
}

void TextMask::Fill(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    // Cutting first bounds the loops by the area, however large the rectangle.
    left = std::max<int64_t>(left, area_.left);
    top = std::max<int64_t>(top, area_.top);
    right = std::min<int64_t>(right, area_.right);
    bottom = std::min<int64_t>(bottom, area_.bottom);
    for (int64_t y = top; y < bottom; ++y)
        for (int64_t x = left; x < right; ++x)
            Plot(x, y);
}

void TextMask::OrByte(int64_t x, int64_t y, uint8_t byte) {
    if (byte == 0) return;
    x -= area_.left;
    y -= area_.top;
    if (y < 0 || y >= height_ || x <= -8 || x >= width_) return;
    if (x < 0 || x + 8 > width_) { // at an edge: bit by bit
        for (int b = 0; b < 8; ++b)
            if (byte & (0x80 >> b)) Plot(area_.left + x + b, area_.top + y);
        return;
    }
    uint8_t* row = &bits_[static_cast<size_t>(y) * stride_];
    const int64_t at = x / 8, shift = x % 8;
    row[at] |= static_cast<uint8_t>(byte >> shift);
    // At x = 13 the byte's top 3 bits go into byte 1 and the other 5 into byte 2. With no shift
    // there may be no next byte in the row, so it isn't touched.
    if (shift != 0) row[at + 1] |= static_cast<uint8_t>(byte << (8 - shift));
}

void TextMask::Or(const TextMask& other, int64_t dx, int64_t dy) {
    const int64_t x = dx + other.area_.left - area_.left;
    const int64_t y0 = dy + other.area_.top - area_.top;
    // Bits past a mask's width are clear, so whole bytes can be moved.
    const bool inside = x >= 0 && x / 8 + other.stride_ + 1 <= stride_;
    for (int r = 0; r < other.height_; ++r) {
        const int64_t y = y0 + r;
        if (y < 0 || y >= height_) continue;
        const uint8_t* from = &other.bits_[static_cast<size_t>(r) * other.stride_];
        if (!inside) {
            for (int i = 0; i < other.stride_; ++i)
                OrByte(area_.left + x + i * 8, area_.top + y, from[i]);
            continue;
        }
        // `inside` asks for one byte more than the source row has, which leaves room for the spill
        // into to[i + 1].
        uint8_t* to = &bits_[static_cast<size_t>(y) * stride_ + static_cast<size_t>(x / 8)];
        const int shift = static_cast<int>(x % 8);
        for (int i = 0; i < other.stride_; ++i) {
            const uint8_t byte = from[i];
            if (byte == 0) continue;
            to[i] |= static_cast<uint8_t>(byte >> shift);
            if (shift != 0) to[i + 1] |= static_cast<uint8_t>(byte << (8 - shift));
        }
    }
}

void TextMask::Line(double x0, double y0, double x1, double y1, int thickness) {
    if (empty()) return;
    // Clip to the area widened by the thickness, so that the work stays
    // bounded by the pixels that can change.
    const double margin = thickness + 1.0;
    const double xmin = area_.left - margin, xmax = area_.right + margin;
    const double ymin = area_.top - margin, ymax = area_.bottom + margin;
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    // Each side of the widened area narrows the part t0 to t1 of the line: sides being entered
    // raise t0, sides being left lower t1. With xmin = -2, a line from x = -102 to 98 gets t0 =
    // 100 / 200 and starts at -2.
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: wholly outside it, or not limited by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    int64_t ax = std::llround(x0 + t0 * dx), ay = std::llround(y0 + t0 * dy);
    const int64_t bx = std::llround(x0 + t1 * dx), by = std::llround(y0 + t1 * dy);
    // Bresenham's steps.
    const int64_t sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    const int64_t ex = std::abs(bx - ax), ey = -std::abs(by - ay);
    int64_t err = ex + ey;
    for (;;) {
        PlotSquare(ax, ay, thickness);
        if (ax == bx && ay == by) break;
        // Both tests use the error from before the step, so x and y can move together. From (0, 0)
        // to (3, 1) this plots (0, 0), (1, 0), (2, 1), (3, 1).
        const int64_t e2 = 2 * err;
        if (e2 >= ey) {
            err += ey;
            ax += sx;
        }
        if (e2 <= ex) {
            err += ex;
            ay += sy;
        }
    }
}

void TextMask::Paint(HDC dc) const {
    if (empty()) return;
    TwPaintMask(dc, area_.left, area_.top, width_, height_, bits_.data(), stride_,
                GetTextColor(dc));
}
