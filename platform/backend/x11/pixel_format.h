// The pixel layout of a TrueColor visual and the conversion of 0x00RRGGBB
// rows into it, for displays that are not 24-bit colour in 32-bit pixels
// (16-bit VNC and remote desktops, packed 24-bit pixels, MSB-first servers).
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tw::x11 {

// Where each channel (red, green, blue) of a 0x00RRGGBB colour goes in a
// pixel: ((colour >> down) & keep) << up.
struct ChannelShifts {
    uint32_t down[3] = {16, 8, 0};
    uint32_t keep[3] = {0xFF, 0xFF, 0xFF};
    uint32_t up[3] = {16, 8, 0};
};

class PixelFormat {
  public:
    // The format of `screen`'s root visual; false with the reason in `why`
    // when the visual is not TrueColor or its pixels are not 16, 24 or 32
    // bits wide.
    bool describe(const xcb_setup_t* setup, const xcb_screen_t* screen, std::string& why);
    // Sets the format directly (tests).
    void set(uint8_t depth, uint8_t bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
             uint32_t blue_mask, bool msb_first, uint8_t scanline_pad = 32);

    uint8_t depth() const { return depth_; }
    int bytes_per_pixel() const { return bits_per_pixel_ / 8; }
    // Bytes of one row of `width` pixels in the server's images.
    size_t row_bytes(int width) const {
        const size_t pad = scanline_pad_ / 8;
        return (static_cast<size_t>(width) * bytes_per_pixel() + pad - 1) / pad * pad;
    }
    // 24-bit colour in 32-bit little-endian pixels: rows go out unchanged.
    bool native() const { return native_; }
    // The pixel value of a 0x00RRGGBB colour (GC colours, backgrounds).
    uint32_t pixel(uint32_t rgb) const {
        return red_[(rgb >> 16) & 0xFF] | green_[(rgb >> 8) & 0xFF] | blue_[rgb & 0xFF];
    }
    // Writes `n` pixels of `src` into `dst` (n * bytes_per_pixel() bytes).
    void convert_row(const uint32_t* src, size_t n, uint8_t* dst) const;

  private:
    uint8_t depth_ = 24;
    uint8_t bits_per_pixel_ = 32;
    uint8_t scanline_pad_ = 32;
    bool msb_first_ = false;
    bool native_ = true;
    std::array<uint32_t, 256> red_{}, green_{}, blue_{};
    ChannelShifts shifts_;
};

} // namespace tw::x11
