// A one-bit picture of a piece of text over the part of the page it can
// change, painted on the page in one block transfer: each pixel once, so
// text drawn in XOR mode twice leaves the page as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "twplatform.h"

class TextMask {
  public:
    // Covers `area`, logical coordinates of the page, right and bottom
    // exclusive; an empty or inverted area covers nothing.
    explicit TextMask(RECT area);

    bool empty() const { return width_ <= 0 || height_ <= 0; }
    RECT area() const { return area_; }

    // Points and pixels outside the area are left out.
    void Plot(int64_t x, int64_t y);
    // The pixels from (x0, y0) to (x1, y1), both ends included, each one a
    // square of `thickness` pixels centred on the line.
    void Line(double x0, double y0, double x1, double y1, int thickness);
    // The pixels of the rectangle, right and bottom exclusive.
    void Fill(int64_t left, int64_t top, int64_t right, int64_t bottom);
    // Eight pixels from (x, y) rightwards: the bits of `byte`, bit 7 first.
    void OrByte(int64_t x, int64_t y, uint8_t byte);
    // The set pixels of `other`, moved by (dx, dy).
    void Or(const TextMask& other, int64_t dx, int64_t dy);
    // Calls f(x, y) for each set pixel.
    template <class F> void ForEachSet(F f) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (bits_[static_cast<size_t>(y) * stride_ + x / 8] & (0x80 >> (x % 8)))
                    f(int64_t{area_.left} + x, int64_t{area_.top} + y);
    }

    // Paints the set pixels in the page's text colour: copied, or XORed
    // when the page's mix mode is R2_XORPEN.
    void Paint(HDC dc) const;

  private:
    void PlotSquare(int64_t x, int64_t y, int thickness);

    RECT area_;
    int width_, height_;
    int stride_; // bytes a row
    std::vector<uint8_t> bits_;
};
