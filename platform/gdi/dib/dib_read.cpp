// Reading DIB headers, colour tables and pixel rows.
#include "gdi/dib/dib_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tw::gdi::dib {
namespace {

uint32_t quad_pixel(const uint8_t* q) {
    return (uint32_t{q[2]} << 16) | (uint32_t{q[1]} << 8) | q[0];
}

// One colour channel of a bit field, scaled to 8 bits.
uint32_t channel(uint32_t v, uint32_t mask) {
    if (!mask) return 0;
    int shift = std::countr_zero(mask);
    uint32_t max = mask >> shift;
    return static_cast<uint32_t>((uint64_t{(v & mask) >> shift} * 255 + max / 2) / max);
}

} // namespace

bool read_format(const BITMAPINFO* info, Format& f) {
    if (!info) return false;
    DWORD size;
    std::memcpy(&size, info, sizeof size);
    const auto* base = reinterpret_cast<const uint8_t*>(info);
    uint32_t used = 0;
    size_t entry = 4;
    if (size == sizeof(BITMAPCOREHEADER)) {
        const auto* h = reinterpret_cast<const BITMAPCOREHEADER*>(info);
        f.width = h->bcWidth;
        f.height = h->bcHeight;
        f.top_down = false;
        f.bpp = h->bcBitCount;
        f.compression = BI_RGB;
        f.size_image = 0;
        entry = 3;
    } else if (size >= sizeof(BITMAPINFOHEADER)) {
        const BITMAPINFOHEADER& h = info->bmiHeader;
        if (h.biWidth < 0 || h.biHeight == INT32_MIN) return false;
        f.width = h.biWidth;
        f.top_down = h.biHeight < 0;
        f.height = f.top_down ? -h.biHeight : h.biHeight;
        f.bpp = h.biBitCount;
        f.compression = h.biCompression;
        f.size_image = h.biSizeImage;
        used = h.biClrUsed;
    } else {
        return false;
    }
    switch (f.bpp) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return false;
    }
    bool rle = f.compression == BI_RLE8 || f.compression == BI_RLE4;
    if (rle && (f.top_down || (f.compression == BI_RLE8) != (f.bpp == 8) ||
                (f.compression == BI_RLE4 && f.bpp != 4)))
        return false;
    if (f.compression == BI_BITFIELDS) {
        if (f.bpp != 16 && f.bpp != 32) return false;
        std::memcpy(f.masks, base + size, sizeof f.masks);
    } else if (f.compression != BI_RGB && !rle) {
        return false;
    } else if (f.bpp == 16) {
        f.masks[0] = 0x7C00;
        f.masks[1] = 0x03E0;
        f.masks[2] = 0x001F;
    } else if (f.bpp == 32) {
        f.masks[0] = 0xFF0000;
        f.masks[1] = 0x00FF00;
        f.masks[2] = 0x0000FF;
    }
    uint32_t slots = default_colours(f.bpp);
    f.colours.assign(slots, 0);
    uint32_t count = used ? std::min(used, slots) : slots;
    for (uint32_t i = 0; i < count; ++i)
        f.colours[i] = quad_pixel(base + size + i * entry);
    return true;
}

void decode_row(const Format& f, const uint8_t* src, uint32_t* dst, int count) {
    const int w = count;
    switch (f.bpp) {
    case 1:
        for (int x = 0; x < w; ++x)
            dst[x] = f.colours[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        for (int x = 0; x < w; ++x)
            dst[x] = f.colours[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
        break;
    case 8:
        for (int x = 0; x < w; ++x)
            dst[x] = f.colours[src[x]];
        break;
    case 16:
        for (int x = 0; x < w; ++x) {
            uint32_t v = uint32_t{src[2 * x]} | (uint32_t{src[2 * x + 1]} << 8);
            dst[x] = (channel(v, f.masks[0]) << 16) | (channel(v, f.masks[1]) << 8) |
                     channel(v, f.masks[2]);
        }
        break;
    case 24:
        for (int x = 0; x < w; ++x)
            dst[x] = quad_pixel(src + 3 * x);
        break;
    case 32:
        for (int x = 0; x < w; ++x) {
            uint32_t v;
            std::memcpy(&v, src + 4 * x, 4);
            dst[x] = (channel(v, f.masks[0]) << 16) | (channel(v, f.masks[1]) << 8) |
                     channel(v, f.masks[2]);
        }
        break;
    }
}

void decode_rle(const Format& f, const uint8_t* bits, size_t size, BitmapObj& bm) {
    const bool four = f.compression == BI_RLE4;
    int64_t x = 0, row = 0; // row counts from the bottom
    size_t i = 0;
    auto put = [&](uint32_t index) {
        if (x < bm.width && row < bm.height)
            bm.pixels[static_cast<size_t>(bm.height - 1 - row) * bm.width + x] =
                f.colours[index & (four ? 0xF : 0xFF)];
        ++x;
    };
    while (i + 1 < size && row < bm.height) {
        uint8_t count = bits[i], value = bits[i + 1];
        i += 2;
        if (count > 0) { // a run
            for (int k = 0; k < count && x < bm.width; ++k)
                put(four ? ((k & 1) ? value & 0xF : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++row;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // delta
            if (i + 1 >= size) break;
            x += bits[i];
            row += bits[i + 1];
            i += 2;
        } else { // absolute run of `value` pixels, padded to a word
            size_t bytes = four ? (value + 1u) / 2 : value;
            if (i + bytes > size) break;
            for (int k = 0; k < value; ++k)
                put(four ? ((k & 1) ? bits[i + k / 2] & 0xF : bits[i + k / 2] >> 4) : bits[i + k]);
            i += (bytes + 1) & ~size_t{1};
        }
    }
}

} // namespace tw::gdi::dib
