// Icon files: a directory of images, each a PNG or a DIB with an AND mask.
// The largest image that decodes is the picture.
#include "picture/image.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tw::picture {
namespace {

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

struct Entry {
    int64_t area;
    int bpp;
    uint32_t offset, size;
};

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Icon images are at most 256 pixels square in the directory; larger ones
// inside are taken up to 2048 square. A few bytes of run-length codes could
// otherwise ask for a picture of millions of pixels.
constexpr int64_t kMaxIconSide = 2048;

uint32_t be32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

} // namespace

Decoded decode_ico(const uint8_t* data, size_t size, Image& out) {
    out = Image{};
    if (size < 6 || le16(data) != 0 || (le16(data + 2) != 1 && le16(data + 2) != 2))
        return Decoded::Malformed;
    const size_t count = le16(data + 4);
    if (count == 0 || (size - 6) / 16 < count) return Decoded::Malformed;
    std::vector<Entry> entries;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = data + 6 + 16 * i;
        const int w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        const uint32_t bytes = le32(e + 8), offset = le32(e + 12);
        if (offset > size || bytes > size - offset || bytes == 0) continue;
        entries.push_back({int64_t{w} * h, le16(e + 6), offset, bytes});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.area != b.area ? a.area > b.area : a.bpp > b.bpp;
    });
    // A few candidates at most: a directory of broken images cannot make
    // the reader decode the file over and over.
    constexpr size_t kTries = 4;
    if (entries.size() > kTries) entries.resize(kTries);
    Decoded result = Decoded::Malformed;
    for (const Entry& e : entries) {
        const uint8_t* p = data + e.offset;
        const bool png = e.size >= 8 && std::memcmp(p, kPngSignature, 8) == 0;
        Decoded d;
        if (png) // the size in the header chunk
            d = e.size >= 24 && be32(p + 16) <= kMaxIconSide && be32(p + 20) <= kMaxIconSide
                    ? decode_png(p, e.size, out)
                    : Decoded::TooLarge;
        else
            d = decode_dib(p, e.size, 0, out, true, kMaxIconSide * kMaxIconSide);
        if (d == Decoded::Ok) return d;
        if (d == Decoded::TooLarge) result = d;
    }
    return result;
}

} // namespace tw::picture
