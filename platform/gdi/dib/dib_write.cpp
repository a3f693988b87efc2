// Writing device pixels as DIB rows: colour tables, colour matching, RLE.
#include "gdi/dib/dib_format.h"
#include "gdi/objects.h"

#include <cstring>

namespace tw::gdi::dib {
namespace {

// Turns device pixels 0x00RRGGBB into DIB data. table_for builds the colour table for a bit count,
// a Matcher finds the nearest entry of a table for a pixel, and the two encoders store the
// results: encode_row packs one row at a fixed bit count, encode_rle compresses a whole bitmap.
// The encoders write indices, not colours, at 8 bits and below, so the Matcher must be built on
// the table that goes out with the bits.
RGBQUAD quad(BYTE r, BYTE g, BYTE b) {
    return RGBQUAD{b, g, r, 0};
}

// The 16 VGA colours in the order of a 4-bit device.
std::vector<RGBQUAD> vga_colours() {
    // The low three bits of an index stand for red, green and blue: 1 is dark red, 3 dark yellow,
    // 9 full red. Entries 7 and 8 are the light and the dark grey.
    return {quad(0, 0, 0),       quad(128, 0, 0),   quad(0, 128, 0),   quad(128, 128, 0),
            quad(0, 0, 128),     quad(128, 0, 128), quad(0, 128, 128), quad(192, 192, 192),
            quad(128, 128, 128), quad(255, 0, 0),   quad(0, 255, 0),   quad(255, 255, 0),
            quad(0, 0, 255),     quad(255, 0, 255), quad(0, 255, 255), quad(255, 255, 255)};
}

// 256 colours: the default palette's 20, a 6 x 6 x 6 cube and greys.
std::vector<RGBQUAD> colours_256(const PaletteObj& pal) {
    std::vector<RGBQUAD> t;
    for (const PALETTEENTRY& e : pal.entries)
        t.push_back(quad(e.peRed, e.peGreen, e.peBlue));
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                t.push_back(quad(static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                                 static_cast<BYTE>(b * 51)));
    // 20 palette entries and 216 cube colours make 236, so this adds 20 greys, from 11 to 220.
    for (int i = 1; t.size() < 256; ++i)
        t.push_back(
            quad(static_cast<BYTE>(i * 11), static_cast<BYTE>(i * 11), static_cast<BYTE>(i * 11)));
    t.resize(256);
    return t;
}

} // namespace

std::vector<RGBQUAD> table_for(int bpp, const PaletteObj* palette) {
    size_t slots = default_colours(bpp);
    std::vector<RGBQUAD> t;
    if (bpp == 1) {
        t = {quad(0, 0, 0), quad(255, 255, 255)};
    } else if (palette && palette->stock) {
        t = bpp == 4 ? vga_colours() : colours_256(*palette);
    } else if (palette) {
        for (const PALETTEENTRY& e : palette->entries)
            t.push_back(quad(e.peRed, e.peGreen, e.peBlue));
    }
    // A short palette is padded with black and a long one cut. Without a palette, any table but
    // the 1-bit one is all black.
    t.resize(slots, quad(0, 0, 0));
    return t;
}

// The initial key 0xFFFFFFFF marks an empty slot: index clears the top byte of a pixel before it
// looks, so no pixel can equal it.
Matcher::Matcher(const std::vector<RGBQUAD>& table)
    : table_(table), keys_(4096, 0xFFFFFFFF), values_(4096, 0) {}

uint8_t Matcher::index(uint32_t pixel) {
    pixel &= 0x00FFFFFF;
    // Each pixel has one slot, and a later pixel with the same slot replaces it. 0x123456 folds to
    // 0x456 ^ 0x123 ^ 0x001 = 0x574.
    uint32_t slot = (pixel ^ (pixel >> 12) ^ (pixel >> 20)) & 4095;
    if (keys_[slot] == pixel) return values_[slot];
    int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    int best = 0;
    long best_d = -1;
    for (size_t i = 0; i < table_.size(); ++i) {
        long dr = r - table_[i].rgbRed, dg = g - table_[i].rgbGreen, db = b - table_[i].rgbBlue;
        long d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie, so black padding at the end never
        // wins over an earlier black.
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = static_cast<int>(i);
        }
    }
    keys_[slot] = pixel;
    values_[slot] = static_cast<uint8_t>(best);
    return values_[slot];
}

void encode_row(const uint32_t* src, int width, int bpp, Matcher* matcher, uint8_t* dst) {
    // The 1-bit and 4-bit cases OR into the row, so old bytes must go first; this also zeroes the
    // padding.
    std::memset(dst, 0, row_bytes(width, bpp));
    for (int x = 0; x < width; ++x) {
        uint32_t p = src[x] & 0x00FFFFFF;
        switch (bpp) {
        case 1:
            if (matcher->index(p)) dst[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
            break;
        case 4:
            // The index must be below 16, or an odd pixel would spill into its left neighbour's
            // half of the byte.
            dst[x >> 1] |= static_cast<uint8_t>(matcher->index(p) << ((x & 1) ? 0 : 4));
            break;
        case 8:
            dst[x] = matcher->index(p);
            break;
        case 16: {
            // Keeps the top five bits of each channel, as 5-5-5: 0xFF8000 becomes 0x7C00 | 0x0200
            // = 0x7E00, stored as 00 7E.
            uint32_t v = (((p >> 19) & 0x1F) << 10) | (((p >> 11) & 0x1F) << 5) | ((p >> 3) & 0x1F);
            dst[2 * x] = static_cast<uint8_t>(v);
            dst[2 * x + 1] = static_cast<uint8_t>(v >> 8);
            break;
        }
        case 24:
            dst[3 * x] = static_cast<uint8_t>(p);
            dst[3 * x + 1] = static_cast<uint8_t>(p >> 8);
            dst[3 * x + 2] = static_cast<uint8_t>(p >> 16);
            break;
        case 32:
            std::memcpy(dst + 4 * x, &p, 4);
            break;
        }
    }
}

std::vector<uint8_t> encode_rle(const BitmapObj& bm, int bpp, Matcher& matcher) {
    const bool four = bpp == 4;
    std::vector<uint8_t> out;
    std::vector<uint8_t> idx(static_cast<size_t>(bm.width));
    for (int row = 0; row < bm.height; ++row) {
        // The stream starts with the bottom row, while bm.pixels has the top row first.
        const uint32_t* src = bm.pixels.get() + static_cast<size_t>(bm.height - 1 - row) * bm.width;
        for (int x = 0; x < bm.width; ++x)
            idx[static_cast<size_t>(x)] = matcher.index(src[x]);
        int x = 0;
        while (x < bm.width) {
            // A run: equal indices (RLE4: two alternating indices).
            int run = 1;
            while (x + run < bm.width && run < 255 &&
                   idx[static_cast<size_t>(x + run)] ==
                       idx[static_cast<size_t>(x + (four ? run % 2 : 0))])
                ++run;
            // An absolute run cannot be shorter than three, because counts 0, 1 and 2 after a zero
            // byte are the end-of-line, end-of-bitmap and delta codes. The last one or two pixels
            // of a row therefore go out as runs.
            if (run >= 3 || bm.width - x < 3) {
                out.push_back(static_cast<uint8_t>(run));
                uint8_t a = idx[static_cast<size_t>(x)];
                uint8_t b = run > 1 ? idx[static_cast<size_t>(x + 1)] : a;
                out.push_back(four ? static_cast<uint8_t>((a << 4) | (b & 0xF)) : a);
                x += run;
                continue;
            }
            // Absolute: pixels up to the next run of three, at least three.
            int n = 3;
            while (x + n < bm.width && n < 255) {
                int k = x + n;
                if (k + 2 < bm.width &&
                    idx[static_cast<size_t>(k)] == idx[static_cast<size_t>(k + 1)] &&
                    idx[static_cast<size_t>(k)] == idx[static_cast<size_t>(k + 2)])
                    break;
                ++n;
            }
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(n));
            size_t bytes = four ? (n + 1) / 2 : n;
            size_t start = out.size();
            out.resize(start + bytes, 0);
            for (int k = 0; k < n; ++k) {
                uint8_t v = idx[static_cast<size_t>(x + k)];
                if (four)
                    out[start + k / 2] |= static_cast<uint8_t>((k & 1) ? (v & 0xF) : (v << 4));
                else
                    out[start + k] = v;
            }
            // Absolute data is padded to a word. In RLE8 a row 7 7 7 1 2 3 becomes 03 07, then 00
            // 03 01 02 03 00 with one pad byte, then the row's end code.
            if (bytes & 1) out.push_back(0);
            x += n;
        }
        out.push_back(0);
        out.push_back(row + 1 < bm.height ? 0 : 1); // end of line, or of bitmap
    }
    // With no rows the loop above writes nothing, and the stream still needs its end-of-bitmap
    // code.
    if (bm.height == 0) {
        out.push_back(0);
        out.push_back(1);
    }
    return out;
}

} // namespace tw::gdi::dib
