// BMP files: a file header, then a DIB whose bits start at the header's
// offset.
#include "picture/image.h"

#include "tw/gdi.h"

namespace tw::picture {

Decoded decode_bmp(const uint8_t* data, size_t size, Image& out) {
    constexpr size_t kFileHeader = sizeof(BITMAPFILEHEADER);
    if (size < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M') return Decoded::Malformed;
    const uint32_t off = uint32_t{data[10]} | uint32_t{data[11]} << 8 | uint32_t{data[12]} << 16 |
                         uint32_t{data[13]} << 24;
    if (off <= kFileHeader || off > size) return Decoded::Malformed;
    return decode_dib(data + kFileHeader, off - kFileHeader, data + off, size - off, out, false);
}

} // namespace tw::picture
