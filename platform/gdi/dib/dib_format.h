// Device-independent bitmap layouts: reading a header and colour table, and
// converting rows between DIB pixel formats and 32-bit device pixels.
#pragma once

#include "raster/raster.h"
#include "tw/gdi.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::gdi {
struct BitmapObj;
struct PaletteObj;
} // namespace tw::gdi

namespace tw::gdi::dib {

// A DIB's shape and colours as read from a BITMAPINFO (info or core header).
struct Format {
    int32_t width = 0;
    int32_t height = 0; // rows, always >= 0
    bool top_down = false;
    int bpp = 0;
    DWORD compression = BI_RGB;
    DWORD size_image = 0;          // biSizeImage as given (0: unknown)
    std::vector<uint32_t> colours; // colour table as device pixels
    uint32_t masks[3] = {0, 0, 0}; // BI_BITFIELDS: red, green, blue
};

// Bytes of one uncompressed row: whole 32-bit words.
inline uint64_t row_bytes(int64_t width, int bpp) {
    return (static_cast<uint64_t>(width) * static_cast<uint64_t>(bpp) + 31) / 32 * 4;
}

// Colour-table entries of a bit count (1, 4, 8: 2^bpp; otherwise 0).
inline uint32_t default_colours(int bpp) {
    return bpp <= 8 && bpp > 0 ? 1u << bpp : 0;
}

// Reads `info`, a header and colour table the caller vouches for. False for
// layouts that are not understood: unknown header size, bit count or
// compression, or a negative width.
bool read_format(const BITMAPINFO* info, Format& out);

// Bit counts and compressions that can be decoded (RLE only bottom-up).
bool readable_pair(int bpp, uint32_t compression, bool top_down);
// Bit-field masks of `f`: `masks` for BI_BITFIELDS, the defaults otherwise.
void set_masks(Format& f, const uint32_t* masks);
// Reads `count` entries of `entry` (4 or 3) bytes from `table` into
// f.colours, which has room for the bit count's colours (padded with black).
void read_colours(Format& f, const uint8_t* table, uint32_t count, uint32_t entry);

// Decodes the pixel bits of `f` (`size` bytes; uncompressed bits must hold
// every row) into the top rows and left columns of `dst` that both cover.
void decode_bits(const Format& f, const uint8_t* bits, size_t size, const raster::Surface& dst);

// Writes the first `count` (<= width) pixels of DIB row `src`
// (uncompressed) as device pixels into `dst`.
void decode_row(const Format& f, const uint8_t* src, uint32_t* dst, int count);

// Decodes an RLE8 or RLE4 stream of `size` bytes into `dst` (rows bottom-up).
// Pixels the stream skips keep their value. Never reads or writes outside the
// stream and the surface, whatever the stream says.
void decode_rle(const Format& f, const uint8_t* bits, size_t size, const raster::Surface& dst);

// Colour table for writing `bpp` <= 8 bits: black and white for 1 bit, the
// palette's colours otherwise (the default palette gives the 16 VGA colours
// for 4 bits and a 256-colour table for 8), padded with black.
std::vector<RGBQUAD> table_for(int bpp, const PaletteObj* palette);

// Maps device pixels to the nearest colour of a table, with a cache.
class Matcher {
  public:
    explicit Matcher(const std::vector<RGBQUAD>& table);
    uint8_t index(uint32_t pixel);

  private:
    std::vector<RGBQUAD> table_;
    std::vector<uint32_t> keys_;
    std::vector<uint8_t> values_;
};

// Encodes one device row as an uncompressed DIB row of `bpp` bits.
void encode_row(const uint32_t* src, int width, int bpp, Matcher* matcher, uint8_t* dst);

// Encodes the whole bitmap as RLE8 (bpp 8) or RLE4 (bpp 4), rows bottom-up.
std::vector<uint8_t> encode_rle(const BitmapObj& bm, int bpp, Matcher& matcher);

} // namespace tw::gdi::dib
