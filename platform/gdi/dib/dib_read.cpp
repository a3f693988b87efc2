// Reading DIB headers, colour tables and pixel rows.
#include "gdi/dib/dib_format.h"
#include "gdi/dib/dib_layout.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tw::gdi::dib {
namespace {

// Turns the headers, colour tables and pixel bits of a DIB into top-down device pixels 0x00RRGGBB.
// read_format fills a Format from the header, then has set_masks and read_colours add what the
// pixel decoders look up, so it runs before decode_bits. From there RLE pictures go to decode_rle,
// which walks one byte stream, and the others to decode_row, one row at a time. The destination
// may be smaller than the picture: what lies outside it is dropped.
uint32_t quad_pixel(const uint8_t* q) {
    return (uint32_t{q[2]} << 16) | (uint32_t{q[1]} << 8) | q[0];
}

// One colour channel of a bit field, scaled to 8 bits.
uint32_t channel(uint32_t v, uint32_t mask) {
    if (!mask) return 0;
    int shift = std::countr_zero(mask);
    uint32_t max = mask >> shift;
    // Adding max / 2 rounds to nearest. With mask 0x7C00 the shift is 10 and max is 31, so a field
    // of 16 gives (4080 + 15) / 31 = 132 and a field of 31 gives 255. The product is 64 bits wide
    // because a wide mask times 255 overflows 32.
    return static_cast<uint32_t>((uint64_t{(v & mask) >> shift} * 255 + max / 2) / max);
}

} // namespace

bool read_format(const BITMAPINFO* info, Format& f) {
    if (!info) return false;
    const auto* base = reinterpret_cast<const uint8_t*>(info);
    Header h;
    // The caller vouches for the bytes; the header says how many it has.
    if (!read_header(base, SIZE_MAX, h)) return false;
    // INT32_MIN is refused because its negation, taken below for top-down rows, does not fit the
    // int32_t height.
    if (h.width < 0 || h.height == INT32_MIN || h.width > INT32_MAX) return false;
    if (!readable_pair(h.bpp, h.compression, h.height < 0)) return false;
    f.width = static_cast<int32_t>(h.width);
    f.top_down = h.height < 0;
    f.height = static_cast<int32_t>(f.top_down ? -h.height : h.height);
    f.bpp = h.bpp;
    f.compression = h.compression;
    f.size_image = h.size_image;
    uint32_t masks[3] = {0, 0, 0};
    size_t table = h.size;
    if (h.compression == BI_BITFIELDS) {
        // After a 40-byte header, or inside a larger one, at byte 40.
        std::memcpy(masks, base + sizeof(BITMAPINFOHEADER), sizeof masks);
        // Masks that follow a 40-byte header push the colour table on by 12 bytes, to byte 52; in
        // a larger header they lie within h.size already.
        if (h.size == sizeof(BITMAPINFOHEADER)) table += sizeof masks;
    }
    // Needs f.bpp and f.compression, so it comes after both are set.
    set_masks(f, masks);
    const bool core = h.size == sizeof(BITMAPCOREHEADER);
    uint32_t slots = default_colours(f.bpp);
    read_colours(f, base + table, h.clr_used ? std::min(h.clr_used, slots) : slots, core ? 3 : 4);
    return true;
}

void set_masks(Format& f, const uint32_t* masks) {
    static const uint32_t m16[3] = {0x7C00, 0x03E0, 0x001F};
    static const uint32_t m32[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    const uint32_t* m = f.compression == BI_BITFIELDS ? masks : f.bpp == 16 ? m16 : m32;
    std::copy_n(m, 3, f.masks);
}

void read_colours(Format& f, const uint8_t* table, uint32_t count, uint32_t entry) {
    const uint32_t slots = default_colours(f.bpp);
    // Entries the file does not supply stay black, and a count above the slots is cut, so the
    // table has the same length whatever the header says.
    f.colours.assign(slots, 0);
    for (uint32_t i = 0; i < std::min(count, slots); ++i)
        f.colours[i] = quad_pixel(table + i * entry);
}

void decode_bits(const Format& f, const uint8_t* bits, size_t size, const raster::Surface& dst) {
    if (f.compression == BI_RLE8 || f.compression == BI_RLE4) {
        decode_rle(f, bits, size, dst);
        return;
    }
    const uint64_t stride = row_bytes(f.width, f.bpp);
    const int count = std::min(f.width, dst.width);
    const int rows = count > 0 ? std::min(f.height, dst.height) : 0; // no rows of nothing
    for (int y = 0; y < rows; ++y) {
        // Bottom-up pictures store the last row first: with a height of 100, row 0 of the
        // destination comes from stored row 99.
        const uint64_t r = f.top_down ? y : static_cast<uint64_t>(f.height) - 1 - y;
        decode_row(f, bits + r * stride, dst.row(y), count);
    }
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
            // Copied rather than read through a cast, since src need not be aligned for a
            // uint32_t.
            std::memcpy(&v, src + 4 * x, 4);
            dst[x] = (channel(v, f.masks[0]) << 16) | (channel(v, f.masks[1]) << 8) |
                     channel(v, f.masks[2]);
        }
        break;
    }
}

void decode_rle(const Format& f, const uint8_t* bits, size_t size, const raster::Surface& dst) {
    const bool four = f.compression == BI_RLE4;
    const int64_t width = f.width, height = f.height;
    int64_t x = 0, row = 0; // row counts from the bottom of the picture
    size_t i = 0;
    // Only this writes pixels, so those skipped by a delta or an early end of line keep what the
    // destination held. x advances even when the pixel falls outside dst.
    auto put = [&](uint32_t index) {
        const int64_t y = height - 1 - row;
        if (x < dst.width && y >= 0 && y < dst.height)
            dst.row(static_cast<int>(y))[x] = f.colours[index & (four ? 0xF : 0xFF)];
        ++x;
    };
    // Written as i + 1 < size so that a size of 0 does not wrap; each step needs two bytes.
    while (i + 1 < size && row < height) {
        const uint8_t count = bits[i], value = bits[i + 1];
        i += 2;
        if (count > 0) { // a run; what passes the row end is dropped
            for (int k = 0; k < count && x < width; ++k)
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
            const size_t bytes = four ? (value + 1u) / 2 : value;
            if (bytes > size - i) break;
            for (int k = 0; k < value && x < width; ++k)
                put(four ? ((k & 1) ? bits[i + k / 2] & 0xF : bits[i + k / 2] >> 4) : bits[i + k]);
            // Five RLE4 pixels take 3 bytes and skip 4. If the pad byte is absent, i stops at size
            // and the loop ends.
            i += std::min((bytes + 1) & ~size_t{1}, size - i);
        }
    }
}

} // namespace tw::gdi::dib
