/*
 * describe() looks up the root visual and its pixmap format, refuses what cannot be handled and
 * passes the rest to set(). set() derives two forms of the same mapping from the channel masks:
 * tables, which pixel() uses for single colours, and shifts, which convert_row() uses for rows of
 * 16- and 32-bit pixels. The two must agree bit for bit, or fills and images of one colour would
 * differ on the screen.
 */
#include "backend/x11/pixel_format.h"

#include "raster/vector_paths.h"

#include <algorithm>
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
    // An empty mask has no lowest set bit: countr_zero would give 32, and a shift by that is
    // undefined.
    const int shift = mask ? std::countr_zero(mask) : 0;
    const int bits = std::popcount(mask);
    for (uint32_t v = 0; v < 256; v++) {
        // Narrow channels keep the top bits, wide ones get zeros below. For mask 0xF800, 0xFF
        // becomes 31 and lands as 0xF800; in a 10-bit channel it becomes 1020.
        uint32_t scaled = bits >= 8 ? v << (bits - 8) : v >> (8 - bits);
        table[v] = (scaled << shift) & mask;
    }
}

} // namespace

bool PixelFormat::describe(const xcb_setup_t* setup, const xcb_screen_t* screen, std::string& why) {
    const xcb_visualtype_t* visual = nullptr;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem && !visual;
         xcb_depth_next(&d)) {
        // The visual is looked for only under the root's own depth. The pointer found refers to
        // the connection's setup data and is not kept after this call.
        if (d.data->depth != screen->root_depth) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual) {
                visual = v.data;
                break;
            }
        }
    }
    // bpp stays 0 when no pixmap format has the root's depth, and the width check below then
    // refuses the screen.
    int bpp = 0, pad = 32;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == screen->root_depth) {
            bpp = f.data->bits_per_pixel;
            pad = f.data->scanline_pad;
        }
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
        visual->blue_mask, setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST,
        static_cast<uint8_t>(pad == 8 || pad == 16 || pad == 32 ? pad : 32));
    return true;
}

// Nothing is checked here; describe() does that first. Each channel mask is taken to be one
// unbroken run of bits.
void PixelFormat::set(uint8_t depth, uint8_t bits_per_pixel, uint32_t red_mask, uint32_t green_mask,
                      uint32_t blue_mask, bool msb_first, uint8_t scanline_pad) {
    depth_ = depth;
    bits_per_pixel_ = bits_per_pixel;
    scanline_pad_ = scanline_pad;
    msb_first_ = msb_first;
    // The depth plays no part: byte order, pixel width and masks decide whether rows can be copied
    // as they are.
    native_ = bits_per_pixel == 32 && !msb_first && red_mask == 0xFF0000 &&
              green_mask == 0x00FF00 && blue_mask == 0x0000FF;
    fill_channel(red_, red_mask);
    fill_channel(green_, green_mask);
    fill_channel(blue_, blue_mask);
    const uint32_t masks[3] = {red_mask, green_mask, blue_mask};
    for (int k = 0; k < 3; k++) {
        // The channel's top `bits` bits (at most 8) moved to the mask's place;
        // wider channels get the 8 bits at their top.
        const int bits = std::popcount(masks[k]);
        const int shift = masks[k] ? std::countr_zero(masks[k]) : 0;
        // base is the channel's lowest bit in 0x00RRGGBB: 16, 8, 0. For red mask 0xF800, down is
        // 16 + 8 - 5 = 19, keep is 31 and up is 11, so 0xFF0000 gives 0xF800. For the 10-bit mask
        // 0x3FF00000, down is 16, keep is 0xFF and up is 20 + 2 = 22. An empty mask gets keep 0
        // and adds nothing.
        const int base = 16 - 8 * k;
        const int kept = std::min(bits, 8);
        shifts_.down[k] = static_cast<uint32_t>(base + 8 - kept);
        shifts_.keep[k] = (1u << kept) - 1;
        shifts_.up[k] = static_cast<uint32_t>(shift + std::max(bits - 8, 0));
    }
}

namespace {

// Pixels of `n` 0x00RRGGBB values in a layout of 2 or 4 bytes, shifted and
// masked per channel: one loop the compiler vectorises, in a generic form
// and, on x86, an AVX2 one.
template <class Out, bool Swap>
inline void shift_row(const uint32_t* src, size_t n, Out* dst, const ChannelShifts& c) {
    for (size_t i = 0; i < n; i++) {
        const uint32_t p = src[i];
        uint32_t v = ((p >> c.down[0]) & c.keep[0]) << c.up[0] |
                     ((p >> c.down[1]) & c.keep[1]) << c.up[1] |
                     ((p >> c.down[2]) & c.keep[2]) << c.up[2];
        // Byte order is a template argument, so the loop carries no test per pixel. In the 16-bit
        // case 0xF800 becomes 0x00F8; the cast drops what v << 8 pushed above bit 15.
        if constexpr (Swap) {
            if constexpr (sizeof(Out) == 2)
                v = static_cast<uint16_t>(v >> 8 | v << 8);
            else
                v = __builtin_bswap32(v);
        }
        dst[i] = static_cast<Out>(v);
    }
}

template <class Out, bool Swap>
void shift_row_plain(const uint32_t* src, size_t n, Out* dst, const ChannelShifts& c) {
    shift_row<Out, Swap>(src, n, dst, c);
}

#if defined(__x86_64__) || defined(__i386__)
// The same loop, inlined where the compiler may use AVX2. Calling it on a processor without AVX2
// would end in an illegal instruction, so it is reached through the check in shift_row_best.
template <class Out, bool Swap>
__attribute__((target("avx2"))) void shift_row_avx2(const uint32_t* src, size_t n, Out* dst,
                                                    const ChannelShifts& c) {
    shift_row<Out, Swap>(src, n, dst, c);
}
#endif

template <class Out, bool Swap>
void shift_row_best(const uint32_t* src, size_t n, uint8_t* dst, const ChannelShifts& c) {
    // Rows start on a multiple of the pixel size in every image.
    Out* out = reinterpret_cast<Out*>(dst);
#if defined(__x86_64__) || defined(__i386__)
    if (raster::vector_level() == raster::VectorLevel::Avx2)
        return shift_row_avx2<Out, Swap>(src, n, out, c);
#endif
    shift_row_plain<Out, Swap>(src, n, out, c);
}

} // namespace

// src and dst must not overlap. Just n pixels are written; the padding that row_bytes() counts at
// a row's end is left alone.
void PixelFormat::convert_row(const uint32_t* src, size_t n, uint8_t* dst) const {
    if (native_) {
        std::memcpy(dst, src, n * 4);
        return;
    }
    const int bytes = bytes_per_pixel();
    if (bytes == 2)
        return msb_first_ ? shift_row_best<uint16_t, true>(src, n, dst, shifts_)
                          : shift_row_best<uint16_t, false>(src, n, dst, shifts_);
    if (bytes == 4)
        return msb_first_ ? shift_row_best<uint32_t, true>(src, n, dst, shifts_)
                          : shift_row_best<uint32_t, false>(src, n, dst, shifts_);
    // Packed 24-bit pixels, byte by byte.
    for (size_t i = 0; i < n; i++) {
        // No integer type is three bytes wide, so the pixel is built from the tables and split up:
        // 0x112233 goes out as 33 22 11, or as 11 22 33 for an MSB-first server.
        const uint32_t p = pixel(src[i]);
        uint8_t* out = dst + static_cast<size_t>(bytes) * i;
        for (int b = 0; b < bytes; b++) {
            const int byte = msb_first_ ? bytes - 1 - b : b;
            out[b] = static_cast<uint8_t>(p >> (8 * byte));
        }
    }
}

} // namespace tw::x11
