// DIBs (BMP files, icon images, metafile bitmaps) as pictures, laid out and
// checked by the platform's DIB module.
#include "picture/image.h"

#include "gdi/dib/dib_layout.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tw::picture {
namespace {

namespace dib = gdi::dib;

Decoded to_image(const dib::Picture& p, Image& out) {
    Decoded a = image_alloc(out, p.width, p.height);
    if (a != Decoded::Ok) return a;
    const size_t n = static_cast<size_t>(p.width) * p.height;
    // Whatever the top byte held, the result is opaque.
    for (size_t i = 0; i < n; ++i)
        out.pixels[i] = p.pixels[i] | 0xFF000000u;
    return Decoded::Ok;
}

// Icons: the AND mask after the XOR rows makes its set pixels transparent.
// A 32-bit image with any alpha keeps its alpha instead.
void apply_icon_alpha(const dib::Format& f, const uint8_t* bits, uint64_t size, Image& out) {
    const uint64_t row = dib::row_bytes(f.width, f.bpp);
    // Bottom-up images store the last row first: with height 16, stored row 0 lands in picture row
    // 15.
    auto dst_row = [&](int y) { return out.row(f.top_down ? y : f.height - 1 - y); };
    if (f.bpp == 32 && row * f.height <= size) {
        // If all alpha bytes are zero they count as unused, and the icon falls through to its
        // mask.
        bool any = false;
        for (int y = 0; y < f.height && !any; ++y)
            for (int x = 0; x < f.width && !any; ++x)
                any = bits[row * y + 4 * x + 3] != 0;
        if (any) {
            for (int y = 0; y < f.height; ++y) {
                uint32_t* dst = dst_row(y);
                for (int x = 0; x < f.width; ++x)
                    dst[x] = (dst[x] & 0xFFFFFFu) | uint32_t{bits[row * y + 4 * x + 3]} << 24;
            }
            return;
        }
    }
    const uint64_t mask_row = dib::row_bytes(f.width, 1);
    const uint64_t offset = row * f.height;
    // The first test keeps `size - offset` from wrapping around.
    if (offset > size || size - offset < mask_row * f.height) return; // no mask: opaque
    const uint8_t* mask = bits + offset;
    for (int y = 0; y < f.height; ++y) {
        const uint8_t* m = mask + mask_row * y;
        uint32_t* dst = dst_row(y);
        // The leftmost pixel is the top bit: x = 10 reads byte 1, bit 5. A set bit clears colour
        // as well as alpha.
        for (int x = 0; x < f.width; ++x)
            if ((m[x >> 3] >> (7 - (x & 7))) & 1) dst[x] = 0;
    }
}

// A run of RLE8 or RLE4 gives at most 255 pixels for 2 bytes. A run-length
// file claiming many more pixels than that (skipped areas, an early end)
// would cost memory and time out of all proportion to its bytes: refused.
int64_t rle_pixel_limit(const uint8_t* data, size_t size) {
    constexpr size_t kCompression = sizeof(BITMAPFILEHEADER) + 16;
    if (size < kCompression + 4) return kMaxPixels;
    uint32_t compression;
    std::memcpy(&compression, data + kCompression, 4);
    if (compression != BI_RLE8 && compression != BI_RLE4) return kMaxPixels;
    return std::min<int64_t>(kMaxPixels, std::max<int64_t>(int64_t{1} << 16, int64_t(size) * 128));
}

} // namespace

Decoded decode_bmp(const uint8_t* data, size_t size, Image& out) {
    out = Image{};
    dib::Picture p;
    if (!dib::decode_bmp_file(data, size, p, rle_pixel_limit(data, size)))
        return Decoded::Malformed;
    return to_image(p, out);
}

Decoded decode_dib(const uint8_t* dib_start, uint64_t size, uint64_t bits_offset, Image& out,
                   bool icon, int64_t max_pixels) {
    out = Image{};
    dib::Header h;
    if (!dib::read_header(dib_start, static_cast<size_t>(size), h)) return Decoded::Malformed;
    // A 32 by 64 header describes a 32 by 32 icon. Halved before the layout, so the sizes below
    // cover only the XOR rows.
    if (icon) h.height /= 2; // the XOR image above the AND mask
    uint32_t masks[3] = {0, 0, 0};
    // Three masks take 12 bytes after the 40-byte header, so data shorter than 52 bytes passes
    // null instead of being read past its end.
    const bool has_masks = size >= sizeof(BITMAPINFOHEADER) + sizeof masks;
    if (has_masks) std::memcpy(masks, dib_start + sizeof(BITMAPINFOHEADER), sizeof masks);
    dib::Layout l;
    if (!dib::layout_dib(h, has_masks ? masks : nullptr, bits_offset, size, l))
        return Decoded::Malformed;
    // A negative height marks a top-down image, so the limit applies to its magnitude. Checked
    // before any pixel memory is taken.
    if (h.width * (h.height < 0 ? -h.height : h.height) > max_pixels) return Decoded::TooLarge;
    const dib::Format f = dib::format_of(h, l, dib_start + l.table_offset);
    const uint8_t* bits = dib_start + l.bits_offset;
    const uint64_t bits_size = size - l.bits_offset;
    std::vector<uint8_t> padded;
    if (l.bits_present < l.image_size) { // a file short by less than a row
        // Missing bytes read as zero. `padded` must live on to the icon step, since `bits` points
        // into it.
        padded.assign(l.image_size, 0);
        std::memcpy(padded.data(), bits, l.bits_present);
        bits = padded.data();
    }
    Decoded a = image_alloc(out, f.width, f.height);
    if (a != Decoded::Ok) return a;
    // Pixels that decode_bits leaves unwritten come out as opaque black.
    std::fill_n(out.pixels.get(), static_cast<size_t>(f.width) * f.height, 0u);
    dib::decode_bits(f, bits, l.image_size,
                     raster::Surface{out.pixels.get(), f.width, f.height, f.width});
    const size_t n = static_cast<size_t>(f.width) * f.height;
    // Starts every pixel opaque; for icons apply_icon_alpha then replaces or clears the alpha.
    for (size_t i = 0; i < n; ++i)
        out.pixels[i] |= 0xFF000000u;
    if (icon) {
        // The size passed runs to the end of the data, because the mask lies behind the image. A
        // padded copy ends with the image, so no mask is found there.
        apply_icon_alpha(f, bits, padded.empty() ? bits_size : padded.size(), out);
        image_scan_alpha(out);
    }
    return Decoded::Ok;
}

} // namespace tw::picture
