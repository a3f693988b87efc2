#include "text/text_mask.h"

#include <algorithm>
#include <cmath>

TextMask::TextMask(RECT area)
    : area_(area), width_(std::max(0L, static_cast<long>(area.right) - area.left)),
      height_(std::max(0L, static_cast<long>(area.bottom) - area.top)),
      stride_((width_ + 15) / 16 * 2) {
    if (empty()) width_ = height_ = stride_ = 0;
    bits_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height_), 0);
}

void TextMask::Plot(int64_t x, int64_t y) {
    x -= area_.left;
    y -= area_.top;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    bits_[static_cast<size_t>(y) * stride_ + static_cast<size_t>(x / 8)] |=
        static_cast<uint8_t>(0x80 >> (x % 8));
}

void TextMask::PlotSquare(int64_t x, int64_t y, int thickness) {
    if (thickness <= 1) return Plot(x, y);
    const int64_t before = (thickness - 1) / 2;
    Fill(x - before, y - before, x - before + thickness, y - before + thickness);
}

void TextMask::Fill(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    left = std::max<int64_t>(left, area_.left);
    top = std::max<int64_t>(top, area_.top);
    right = std::min<int64_t>(right, area_.right);
    bottom = std::min<int64_t>(bottom, area_.bottom);
    for (int64_t y = top; y < bottom; ++y)
        for (int64_t x = left; x < right; ++x)
            Plot(x, y);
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
    for (int i = 0; i < 4; ++i) {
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
    if (std::none_of(bits_.begin(), bits_.end(), [](uint8_t b) { return b != 0; })) return;
    HBITMAP bitmap = CreateBitmap(width_, height_, 1, 1, bits_.data());
    HDC mask_dc = CreateCompatibleDC(dc);
    if (!bitmap || !mask_dc) {
        if (bitmap) DeleteObject(bitmap);
        if (mask_dc) DeleteDC(mask_dc);
        return;
    }
    HGDIOBJ old_bitmap = SelectObject(mask_dc, bitmap);
    const COLORREF colour = GetTextColor(dc), bk = GetBkColor(dc);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ old_brush = SelectObject(dc, brush);
    // The mask's set bits come as white (the page's background colour, made
    // white meanwhile) and its clear bits as black: where the source is
    // white the brush colour is copied or XORed, elsewhere the page stays.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    const DWORD rop = GetROP2(dc) == R2_XORPEN ? 0x006A01E9 : 0x00E20746;
    BitBlt(dc, area_.left, area_.top, width_, height_, mask_dc, 0, 0, rop);
    SetTextColor(dc, colour);
    SetBkColor(dc, bk);
    SelectObject(dc, old_brush);
    DeleteObject(brush);
    SelectObject(mask_dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(mask_dc);
}
