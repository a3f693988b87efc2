// Where the parts of a DIB lie, checked against the bytes that hold it.
//
// The one place that decides whether a DIB or BMP file from outside can be
// read: every offset and size it gives lies inside the bytes at hand, every
// count fits its field, and the picture is small enough to hold. The file
// reader of the library (through TwCheckBitmapFile) and the picture decoders
// rely on it.
#pragma once

#include "gdi/dib/dib_format.h"

#include <cstddef>
#include <cstdint>

namespace tw::gdi::dib {

// Largest picture read from outside: no side above 2^24 pixels, at most 2^28
// pixels (the largest bitmap the platform holds).
constexpr int64_t kMaxSide = int64_t{1} << 24;
constexpr int64_t kMaxPixels = int64_t{1} << 28;

// The fields of an info or core header that decide a DIB's layout.
struct Header {
    uint32_t size = 0; // header bytes; 12 is a core header
    int64_t width = 0;
    int64_t height = 0; // negative: top-down rows
    int bpp = 0;
    uint32_t compression = BI_RGB;
    uint32_t size_image = 0;
    uint32_t clr_used = 0;
};

// Reads the header at the start of `size` bytes (unaligned is fine). False
// when the bytes cannot hold the header its size field names.
bool read_header(const uint8_t* data, size_t size, Header& out);
Header header_from(const BITMAPINFOHEADER& h);

// Offsets count from the first byte of the header.
struct Layout {
    uint32_t colours = 0;    // colour-table entries
    uint32_t entry_size = 4; // 3 after a core header
    uint64_t table_offset = 0;
    uint64_t bits_offset = 0;
    uint32_t image_size = 0;       // bytes of pixel bits the picture takes
    uint32_t bits_present = 0;     // of those, bytes there are (the rest reads as 0)
    uint32_t compression = BI_RGB; // bit fields with the default masks become BI_RGB
    uint32_t masks[3] = {0, 0, 0}; // BI_BITFIELDS: red, green, blue
};

// Lays out a DIB whose header is `h`, with `size` bytes from the header's
// first byte on. `masks` are the three bit-field masks (needed for
// BI_BITFIELDS, else ignored); `bits_offset` is where the pixel bits begin
// (0: right after the colour table). False when the layout does not fit the
// bytes, a count overflows its field, the picture is absurdly large, or the
// bit count and compression are not a readable pair.
//
// A file may be short by less than one row (at most 64 KiB): writers that
// leave out the last row's padding are read, the missing bytes as 0.
bool layout_dib(const Header& h, const uint32_t* masks, uint64_t bits_offset, uint64_t size,
                Layout& out);

// A BMP file of `file_size` bytes whose first `have` bytes are at `data`
// (the 14-byte file header, the header, and for bit fields the 12 bytes of
// masks). Checks "BM" and lays the DIB out with offsets from the start of
// the file.
bool layout_bmp_file(const uint8_t* data, size_t have, uint64_t file_size, Header& header,
                     Layout& out);

// The format of a laid-out DIB; its colour table is read from `table`, whose
// entries the layout has checked.
Format format_of(const Header& h, const Layout& l, const uint8_t* table);

// A picture decoded to top-down device pixels 0x00RRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Decodes a BMP file or a packed DIB (header, colour table, bits: the form
// icons and the clipboard hold) from memory. False, `out` untouched, when the
// bytes are refused or the picture has more than `max_pixels` pixels.
bool decode_bmp_file(const uint8_t* data, size_t size, Picture& out,
                     int64_t max_pixels = kMaxPixels);
bool decode_packed_dib(const uint8_t* data, size_t size, Picture& out,
                       int64_t max_pixels = kMaxPixels);

} // namespace tw::gdi::dib
