// Packed DIBs (BMP files, icon images, metafile bitmaps) as pictures, read
// with the platform's DIB layouts and checked against the bytes there are.
#include "picture/image.h"

#include "gdi/dib/dib_format.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tw::picture {
namespace {

using gdi::dib::Format;

uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Whether the header, bit masks and colour table that read_format() reads
// lie within `size` bytes.
bool info_fits(const uint8_t* info, size_t size) {
    if (size < 4) return false;
    const uint32_t header = le32(info);
    if (header == sizeof(BITMAPCOREHEADER)) {
        if (size < header) return false;
        const uint32_t bpp = uint32_t{info[10]} | uint32_t{info[11]} << 8;
        return size - header >= uint64_t{gdi::dib::default_colours(static_cast<int>(bpp))} * 3;
    }
    if (header < sizeof(BITMAPINFOHEADER) || header > size) return false;
    const uint32_t bpp = uint32_t{info[14]} | uint32_t{info[15]} << 8;
    const uint32_t compression = le32(info + 16), used = le32(info + 32);
    const uint32_t slots = gdi::dib::default_colours(static_cast<int>(bpp));
    uint64_t need = uint64_t{used ? std::min(used, slots) : slots} * 4;
    if (compression == BI_BITFIELDS) need += 12;
    return size - header >= need;
}

// An RLE stream decoded through a scratch bitmap of the platform.
bool decode_rle(const Format& f, const uint8_t* bits, size_t size, Image& out) {
    gdi::BitmapObj bm;
    bm.width = f.width;
    bm.height = f.height;
    bm.pixels.reset(static_cast<uint32_t*>(
        std::calloc(static_cast<size_t>(f.width) * f.height, sizeof(uint32_t))));
    if (!bm.pixels) return false;
    gdi::dib::decode_rle(f, bits, size, bm);
    const size_t n = static_cast<size_t>(f.width) * f.height;
    for (size_t i = 0; i < n; ++i)
        out.pixels[i] = bm.pixels[i] | 0xFF000000u;
    return true;
}

// Icons: the AND mask after the XOR rows makes its set pixels transparent.
// A 32-bit image with any alpha keeps its alpha instead.
void apply_icon_alpha(const Format& f, const uint8_t* bits, size_t size, Image& out) {
    const uint64_t row = gdi::dib::row_bytes(f.width, f.bpp);
    if (f.bpp == 32) {
        bool any = false;
        for (int y = 0; y < f.height && !any; ++y) {
            const uint8_t* src = bits + row * y;
            for (int x = 0; x < f.width; ++x)
                if (src[4 * x + 3]) {
                    any = true;
                    break;
                }
        }
        if (any) {
            for (int y = 0; y < f.height; ++y) {
                const uint8_t* src = bits + row * y;
                uint32_t* dst = out.row(f.top_down ? y : f.height - 1 - y);
                for (int x = 0; x < f.width; ++x)
                    dst[x] = (dst[x] & 0xFFFFFFu) | uint32_t{src[4 * x + 3]} << 24;
            }
            return;
        }
    }
    const uint64_t mask_row = gdi::dib::row_bytes(f.width, 1);
    const uint64_t offset = row * f.height;
    if (offset > size || size - offset < mask_row * f.height) return; // no mask: opaque
    const uint8_t* mask = bits + offset;
    for (int y = 0; y < f.height; ++y) {
        const uint8_t* m = mask + mask_row * y;
        uint32_t* dst = out.row(f.top_down ? y : f.height - 1 - y);
        for (int x = 0; x < f.width; ++x)
            if ((m[x >> 3] >> (7 - (x & 7))) & 1) dst[x] = 0;
    }
}

} // namespace

Decoded decode_dib(const uint8_t* info, size_t info_size, const uint8_t* bits, size_t bits_size,
                   Image& out, bool icon) {
    out = Image{};
    if (!info_fits(info, info_size)) return Decoded::Malformed;
    // The header may sit at any alignment in a file.
    std::unique_ptr<uint8_t[]> aligned(new (std::nothrow) uint8_t[info_size]);
    if (!aligned) return Decoded::TooLarge;
    std::memcpy(aligned.get(), info, info_size);
    Format f;
    if (!gdi::dib::read_format(reinterpret_cast<const BITMAPINFO*>(aligned.get()), f))
        return Decoded::Malformed;
    if (icon) f.height /= 2;
    const bool rle = f.compression == BI_RLE8 || f.compression == BI_RLE4;
    const uint64_t row = gdi::dib::row_bytes(f.width, f.bpp);
    // Truncated bits are refused before any pixel is allocated.
    if (!rle && row * static_cast<uint64_t>(f.height) > bits_size) return Decoded::Malformed;
    Decoded a = image_alloc(out, f.width, f.height);
    if (a != Decoded::Ok) return a;
    if (rle) {
        if (!decode_rle(f, bits, bits_size, out)) {
            out = Image{};
            return Decoded::TooLarge;
        }
        return Decoded::Ok;
    }
    for (int y = 0; y < f.height; ++y) {
        uint32_t* dst = out.row(f.top_down ? y : f.height - 1 - y);
        gdi::dib::decode_row(f, bits + row * y, dst, f.width);
        for (int x = 0; x < f.width; ++x)
            dst[x] |= 0xFF000000u;
    }
    if (icon) {
        apply_icon_alpha(f, bits, bits_size, out);
        image_scan_alpha(out);
    }
    return Decoded::Ok;
}

Decoded decode_packed_dib(const uint8_t* dib, size_t size, Image& out, bool icon) {
    out = Image{};
    if (size < 4) return Decoded::Malformed;
    const uint32_t header = le32(dib);
    uint64_t table = 0;
    if (header == sizeof(BITMAPCOREHEADER)) {
        if (size < header) return Decoded::Malformed;
        table = uint64_t{gdi::dib::default_colours(dib[10] | dib[11] << 8)} * 3;
    } else if (header >= sizeof(BITMAPINFOHEADER) && header <= size) {
        const uint32_t bpp = uint32_t{dib[14]} | uint32_t{dib[15]} << 8, used = le32(dib + 32);
        table = uint64_t{used ? used : gdi::dib::default_colours(static_cast<int>(bpp))} * 4;
        if (le32(dib + 16) == BI_BITFIELDS && header == sizeof(BITMAPINFOHEADER)) table += 12;
    } else {
        return Decoded::Malformed;
    }
    if (table > size - header) return Decoded::Malformed;
    const size_t bits = header + static_cast<size_t>(table);
    return decode_dib(dib, bits, dib + bits, size - bits, out, icon);
}

} // namespace tw::picture
