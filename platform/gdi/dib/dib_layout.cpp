// Checked layouts of DIBs and BMP files from outside, and their decoding.
#include "gdi/dib/dib_layout.h"

#include <algorithm>
#include <cstring>

namespace tw::gdi::dib {
namespace {

// Works out where the colour table and pixel bits of a DIB or BMP file lie, checks that they fit
// the data, and decodes them into a picture. A header is read first, then laid out with offsets
// counted from the header's start; for files these are then shifted by the file header. Decoding
// relies on a layout that passed those checks, so it must not run before them. Header fields are
// copied out of the byte buffer rather than read in place, so the data needs no alignment.
template <typename T> T load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The masks BI_RGB stands for at 16 and 32 bits per pixel.
bool default_masks(int bpp, const uint32_t* m) {
    // Five bits each for red, green and blue. Any other bit count is compared with the 32-bit
    // masks, so callers must have ruled the rest out first.
    if (bpp == 16) return m[0] == 0x7C00 && m[1] == 0x03E0 && m[2] == 0x001F;
    return m[0] == 0xFF0000 && m[1] == 0x00FF00 && m[2] == 0x0000FF;
}

// Missing bytes at the end of a file that are still read (as 0).
uint64_t short_file_allowance(uint64_t row) {
    // Less than one row may be missing, and at most 65536 bytes: a 300-byte row allows 299. A zero
    // row is handled apart because row - 1 would wrap.
    return row ? std::min<uint64_t>(row - 1, 65536) : 0;
}

} // namespace

// Reads the size field first, since it decides which header follows. On failure h may already be
// partly changed.
bool read_header(const uint8_t* data, size_t size, Header& h) {
    if (size < 4) return false;
    h.size = load<uint32_t>(data);
    if (h.size == sizeof(BITMAPCOREHEADER)) {
        if (size < sizeof(BITMAPCOREHEADER)) return false;
        // Core headers hold unsigned 16-bit sides, so the height is never negative and the rows
        // are bottom-up.
        h.width = load<uint16_t>(data + 4);
        h.height = load<uint16_t>(data + 6);
        h.bpp = load<uint16_t>(data + 10);
        h.compression = BI_RGB;
        h.size_image = 0;
        h.clr_used = 0;
        return true;
    }
    // A longer header is accepted but only its first 40 bytes are read. Whether its stated size
    // fits the data is left to layout_dib.
    if (h.size < sizeof(BITMAPINFOHEADER) || size < sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER info;
    std::memcpy(&info, data, sizeof info);
    h = header_from(info);
    return true;
}

Header header_from(const BITMAPINFOHEADER& i) {
    Header h;
    h.size = i.biSize;
    h.width = i.biWidth;
    h.height = i.biHeight;
    h.bpp = i.biBitCount;
    h.compression = i.biCompression;
    h.size_image = i.biSizeImage;
    h.clr_used = i.biClrUsed;
    return h;
}

bool readable_pair(int bpp, uint32_t compression, bool top_down) {
    switch (compression) {
    case BI_RGB:
        return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case BI_RLE8:
        return bpp == 8 && !top_down;
    case BI_RLE4:
        return bpp == 4 && !top_down;
    case BI_BITFIELDS:
        return bpp == 16 || bpp == 32;
    default:
        return false;
    }
}

// Offsets count from the start of the header, and a bits_offset of 0 means the bits follow the
// colour table. l is written only on success.
bool layout_dib(const Header& h, const uint32_t* masks, uint64_t bits_offset, uint64_t size,
                Layout& l) {
    const bool core = h.size == sizeof(BITMAPCOREHEADER);
    if (!core && (h.size < sizeof(BITMAPINFOHEADER) || h.size > size)) return false;
    const uint64_t height = static_cast<uint64_t>(h.height < 0 ? -h.height : h.height);
    if (h.width < 0 || h.width > kMaxSide || static_cast<int64_t>(height) > kMaxSide ||
        static_cast<uint64_t>(h.width) * height > static_cast<uint64_t>(kMaxPixels))
        return false;
    if (!readable_pair(h.bpp, h.compression, h.height < 0)) return false;
    Layout out;
    out.compression = h.compression;
    if (h.compression == BI_BITFIELDS) {
        if (!masks) return false;
        std::copy_n(masks, 3, out.masks);
        // Masks equal to the defaults describe plain BI_RGB, so callers that refuse bit fields can
        // still take such images.
        if (default_masks(h.bpp, masks)) out.compression = BI_RGB;
    }
    // Colour counts that the toolkit's 16-bit table sizes cannot express
    // are refused, so the table always ends where those sizes say.
    out.colours = h.clr_used ? h.clr_used : default_colours(h.bpp);
    // The limit comes to 16383 entries.
    if (out.colours > 0xFFFF / 4) return false;
    out.entry_size = core ? 3 : 4;
    out.table_offset = h.size;
    if (h.size == sizeof(BITMAPINFOHEADER) && h.compression == BI_BITFIELDS)
        out.table_offset += 12; // the masks follow a 40-byte header
    // With a 40-byte header and 256 entries of 4 bytes the table ends at 40 + 1024 = 1064.
    const uint64_t table_end = out.table_offset + uint64_t{out.colours} * out.entry_size;
    if (table_end > size) return false;
    if (bits_offset != 0 && bits_offset < h.size) return false;
    out.bits_offset = bits_offset ? bits_offset : table_end;
    // This also keeps the subtraction below from wrapping.
    if (out.bits_offset > size) return false;

    const uint64_t available = size - out.bits_offset;
    const uint64_t row = row_bytes(h.width, h.bpp);
    // A 10 x 10 image at 24 bits has 32-byte rows, so it needs 320 bytes. A biSizeImage of 322
    // raises that to 322 if the data has them; one of 5000 with 400 bytes available gives 400. RLE
    // has no fixed row size, so it takes the stated size or else everything left.
    uint64_t image;
    if (h.compression == BI_RLE8 || h.compression == BI_RLE4)
        image = h.size_image ? h.size_image : available;
    else // the rows decide; a larger biSizeImage counts as far as the file goes
        image = std::max(row * height, std::min<uint64_t>(h.size_image, available));
    // For those 320 bytes the allowance is 31, so 289 available bytes still pass and 288 do not.
    if (image > UINT32_MAX || image > available + short_file_allowance(row)) return false;
    out.image_size = static_cast<uint32_t>(image);
    // When this is below image_size, whoever decodes must supply the missing tail.
    out.bits_present = static_cast<uint32_t>(std::min(image, available));
    l = out;
    return true;
}

// data holds the first have bytes of a file of size bytes, so the layout can be checked before the
// rest is loaded.
bool layout_bmp_file(const uint8_t* data, size_t have, uint64_t size, Header& h, Layout& l) {
    constexpr size_t kFileHeader = sizeof(BITMAPFILEHEADER);
    have = static_cast<size_t>(std::min<uint64_t>(have, size));
    // The four extra bytes are the size field that read_header looks at first.
    if (have < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M') return false;
    if (!read_header(data + kFileHeader, have - kFileHeader, h)) return false;
    const uint32_t off_bits = load<uint32_t>(data + 10);
    if (off_bits != 0 && off_bits < kFileHeader) return false;
    uint32_t masks[3] = {0, 0, 0};
    // Bit-field masks lie right after the first 40 header bytes, inside a
    // larger header or after a 40-byte one.
    const size_t masks_at = kFileHeader + sizeof(BITMAPINFOHEADER);
    // The masks take bytes 54 to 65 of the file. If they are not at hand, null is passed and
    // layout_dib refuses a bit-field image.
    const bool has_masks = h.compression == BI_BITFIELDS && have >= masks_at + sizeof masks;
    if (has_masks) std::memcpy(masks, data + masks_at, sizeof masks);
    // The file counts its bits offset from the file's start, layout_dib from the header: 1078
    // becomes 1064 here, and the additions below turn it back.
    if (!layout_dib(h, has_masks ? masks : nullptr, off_bits ? off_bits - kFileHeader : 0,
                    size - kFileHeader, l))
        return false;
    l.table_offset += kFileHeader;
    l.bits_offset += kFileHeader;
    return true;
}

Format format_of(const Header& h, const Layout& l, const uint8_t* table) {
    Format f;
    f.width = static_cast<int32_t>(h.width);
    f.top_down = h.height < 0;
    f.height = static_cast<int32_t>(f.top_down ? -h.height : h.height);
    f.bpp = h.bpp;
    // Taken from the layout, not the header, so default masks are decoded as BI_RGB. It is set
    // before set_masks, which chooses by it.
    f.compression = l.compression;
    f.size_image = l.image_size;
    set_masks(f, l.masks);
    read_colours(f, table, l.colours, l.entry_size);
    return f;
}

namespace {

bool decode(const Header& h, const Layout& l, const uint8_t* base, Picture& out,
            int64_t max_pixels) {
    const int64_t height = h.height < 0 ? -h.height : h.height;
    // Tested before the buffers below are allocated, so an oversized picture costs no memory.
    if (h.width * height > max_pixels) return false;
    Format f = format_of(h, l, base + l.table_offset);
    const uint8_t* bits = base + l.bits_offset;
    std::vector<uint8_t> padded;
    if (l.bits_present < l.image_size) { // a short file: the rest reads as 0
        padded.assign(l.image_size, 0);
        // The decoder is told image_size bytes, so a short image is copied into a full-size buffer
        // rather than read past its end.
        std::memcpy(padded.data(), bits, l.bits_present);
        bits = padded.data();
    }
    Picture p;
    p.width = f.width;
    p.height = f.height;
    // Pixels that an RLE stream skips keep this 0.
    p.pixels.assign(static_cast<size_t>(h.width * height), 0);
    raster::Surface s{p.pixels.data(), p.width, p.height, p.width};
    decode_bits(f, bits, l.image_size, s);
    // out is replaced only here, so a refused picture leaves it as it was.
    out = std::move(p);
    return true;
}

} // namespace

bool decode_bmp_file(const uint8_t* data, size_t size, Picture& out, int64_t max_pixels) {
    Header h;
    Layout l;
    // The whole file is in memory, so the bytes at hand and the file size are the same. decode
    // runs only if the layout passed.
    return layout_bmp_file(data, size, size, h, l) && decode(h, l, data, out, max_pixels);
}

bool decode_packed_dib(const uint8_t* data, size_t size, Picture& out, int64_t max_pixels) {
    Header h;
    Layout l;
    if (!read_header(data, size, h)) return false;
    uint32_t masks[3] = {0, 0, 0};
    // Copied whatever the compression; layout_dib looks at them only for BI_BITFIELDS.
    const bool has_masks = size >= sizeof(BITMAPINFOHEADER) + sizeof masks;
    if (has_masks) std::memcpy(masks, data + sizeof(BITMAPINFOHEADER), sizeof masks);
    // Offset 0 because a packed DIB has no file header to say where its bits are: they follow the
    // table.
    return layout_dib(h, has_masks ? masks : nullptr, 0, size, l) &&
           decode(h, l, data, out, max_pixels);
}

} // namespace tw::gdi::dib
