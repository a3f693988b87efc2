#include "backend/x11/pixel_format.h"

#include <bit>
#include <cstring>

namespace tw::x11 {

namespace {

const char* class_name(uint8_t c) {
    switch (c) {
    case XCB_VISUAL_CLASS_STATIC_GRAY:
        return "StaticGray";
    case XCB_VISUAL_CLASS_GRAY_SCALE:
        return "GrayScale";
    case XCB_VISUAL_CLASS_STATIC_COLOR:
        return "StaticColor";
    case XCB_VISUAL_CLASS_PSEUDO_COLOR:
        return "PseudoColor";
    case XCB_VISUAL_CLASS_TRUE_COLOR:
        return "TrueColor";
    case XCB_VISUAL_CLASS_DIRECT_COLOR:
        return "DirectColor";
    default:
        return "unknown";
    }
}

// The 8-bit channel values placed in the bits of `mask`.
void fill_channel(std::array<uint32_t, 256>& table, uint32_t mask) {
    const int shift = mask ? std::countr_zero(mask) : 0;
    const int bits = std::popcount(mask);
    for (uint32_t v = 0; v < 256; v++) {
        uint32_t scaled = bits >= 8 ? v << (bits - 8) : v >> (8 - bits);
        table[v] = (scaled << shift) & mask;
    }
}

} // namespace

bool PixelFormat::describe(const xcb_setup_t* setup, const xcb_screen_t* screen, std::string& why) {
    const xcb_visualtype_t* visual = nullptr;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem && !visual;
         xcb_depth_next(&d)) {
        if (d.data->depth != screen->root_depth) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                visual = v.data;
                break;
            }
        }
    }
    int bpp = 0;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) bpp = f.data->bits_per_pixel;
    }
    const std::string depth = std::to_string(screen->root_depth) + "-bit";
    if (!visual) {
        why = "its root visual is not listed";
        return false;
    }
    if (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR) {
        why = "its visual is " + depth + " " + class_name(visual->_class) +
              "; only TrueColor visuals (15 to 32 bits) are supported";
        return false;
    }
    if (bpp != 16 && bpp != 24 && bpp != 32) {
        why = "its " + depth + " TrueColor pixels are " + std::to_string(bpp) +
              " bits wide; only 16, 24 and 32 are supported";
        return false;
    }
    set(screen->root_depth, static_cast<uint8_t>(bpp), visual->red_mask, visual->green_mask,
        visual->blue_mask, setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST);
    return true;
}

void PixelFormat::set(uint8_t depth, uint8_t bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
                      uint32_t blue_mask, bool msb_first) {
    depth_ = depth;
    bits_per_pixel_ = bits_per_pixel;
    msb_first_ = msb_first;
    native_ = bits_per_pixel == 32 && !msb_first && red_mask == 0xFF0000 &&
              green_mask == 0x00FF00 && blue_mask == 0x0000FF;
    fill_channel(red_, red_mask);
    fill_channel(green_, green_mask);
    fill_channel(blue_, blue_mask);
}

void PixelFormat::convert_row(const uint32_t* src, size_t n, uint8_t* dst) const {
    if (native_) {
        std::memcpy(dst, src, n * 4);
        return;
    }
    const int bytes = bytes_per_pixel();
    if (bytes == 2 && !msb_first_) {
        for (size_t i = 0; i < n; i++) {
            const auto p = static_cast<uint16_t>(pixel(src[i]));
            std::memcpy(dst + 2 * i, &p, 2);
        }
        return;
    }
    for (size_t i = 0; i < n; i++) {
        const uint32_t p = pixel(src[i]);
        uint8_t* out = dst + static_cast<size_t>(bytes) * i;
        for (int b = 0; b < bytes; b++) {
            const int byte = msb_first_ ? bytes - 1 - b : b;
            out[b] = static_cast<uint8_t>(p >> (8 * byte));
        }
    }
}

} // namespace tw::x11
