// The picture service's entry: recognises a file by its first bytes and
// hands it to its decoder.
#include "tw/picture.h"

#include "picture/image.h"
#include "picture/metafile/metafile.h"
#include "picture/picture_base.h"

#include <cstring>

namespace tw::picture {
namespace {

enum class Kind { Unknown, Bmp, Gif, Jpeg, Png, Ico, Emf, Wmf };

uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Each test checks `n` before it reads, so a head too short for a format's test falls through to
// Unknown instead of being read past its end. The patterns exclude one another, so their order
// does not decide the result.
Kind sniff(const uint8_t* d, size_t n) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 2 && d[0] == 'B' && d[1] == 'M') return Kind::Bmp;
    if (n >= 4 && std::memcmp(d, "GIF8", 4) == 0) return Kind::Gif;
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return Kind::Jpeg;
    if (n >= 8 && std::memcmp(d, png, 8) == 0) return Kind::Png;
    // The same two type values that decode_ico accepts, 1 and 2. The first byte must be 0 here,
    // which keeps these files apart from the metafile tests below.
    if (n >= 4 && d[0] == 0 && d[1] == 0 && (d[2] == 1 || d[2] == 2) && d[3] == 0) return Kind::Ico;
    // A leading 1 alone is too common to go by, so the signature at offset 40 must match too;
    // reading it takes 44 bytes.
    if (n >= 44 && le32(d) == 1 && le32(d + 40) == 0x464D4520u) return Kind::Emf;
    if (n >= 4 && le32(d) == 0x9AC6CDD7u) return Kind::Wmf; // placeable header
    // Without the placeable header there is no signature, only small field values. A start of 01
    // 00 09 00 reads as 0x00090001 through le32, so it cannot pass the EMF test.
    if (n >= 18 && (d[0] == 1 || d[0] == 2) && d[1] == 0 && d[2] == 9 && d[3] == 0)
        return Kind::Wmf;
    return Kind::Unknown;
}

// Runs one decoder into a local image and turns its result into an HRESULT. On a decoding failure
// `*out` is not touched, so the caller must have set it to null beforehand.
HRESULT raster(Decoded (*decode)(const uint8_t*, size_t, Image&), const uint8_t* d, size_t n,
               IPicture** out) {
    Image img;
    switch (decode(d, n, img)) {
    case Decoded::Ok:
        break;
    // Covers a picture beyond the size limits as well as a failed allocation; callers cannot tell
    // the two apart.
    case Decoded::TooLarge:
        return E_OUTOFMEMORY;
    case Decoded::Malformed:
        return E_FAIL;
    }
    *out = make_raster_picture(std::move(img));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace
} // namespace tw::picture

using namespace tw::picture;

HRESULT WINAPI tw::LoadPictureFromMemory(const void* data, size_t size, IPicture** picture) {
    if (!picture) return E_POINTER;
    *picture = nullptr;
    // Null data with a size of 0 passes this check and ends as E_FAIL below, like any empty file.
    if (!data && size) return E_POINTER;
    if (!size) return E_FAIL;
    const auto* d = static_cast<const uint8_t*>(data);
    switch (sniff(d, size)) {
    case Kind::Bmp:
        return picture::raster(decode_bmp, d, size, picture);
    case Kind::Gif:
        return picture::raster(decode_gif, d, size, picture);
    case Kind::Jpeg:
        return picture::raster(decode_jpeg, d, size, picture);
    case Kind::Png:
        return picture::raster(decode_png, d, size, picture);
    case Kind::Ico:
        return picture::raster(decode_ico, d, size, picture);
    case Kind::Emf:
        return load_emf(d, size, picture);
    case Kind::Wmf:
        return load_wmf(d, size, picture);
    case Kind::Unknown:
        break;
    }
    return E_FAIL;
}

// Judges a file from its first bytes and its full size, without decoding. S_OK means only that the
// format was recognised: the decoder may still refuse the file. `head` should hold at least 44
// bytes, since an EMF with fewer gives E_FAIL.
HRESULT WINAPI tw::CheckPictureHeader(const void* head, size_t head_size,
                                      unsigned long long file_size) {
    if (!head && head_size) return E_POINTER;
    if (file_size == 0 || head_size == 0) return E_FAIL;
    // Tested before the format, so an oversized file of unknown kind gives E_OUTOFMEMORY, not
    // E_FAIL.
    if (file_size > TW_MAX_PICTURE_FILE) return E_OUTOFMEMORY;
    return sniff(static_cast<const uint8_t*>(head), head_size) == Kind::Unknown ? E_FAIL : S_OK;
}
