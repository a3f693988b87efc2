// GetDIBits, SetDIBits and CreateDIBitmap.
#include "gdi/dib/dib_format.h"
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>
#include <cstring>

namespace tw::gdi::dib {
namespace {

// Formats GetDIBits can produce. Each RLE compression is tied to its own bit count, and
// BI_BITFIELDS is refused.
bool writable_format(int bpp, DWORD compression) {
    switch (compression) {
    case BI_RGB:
        return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case BI_RLE8:
        return bpp == 8;
    case BI_RLE4:
        return bpp == 4;
    default:
        return false;
    }
}

// Writes DIB rows [start, start + lines) of `f` (rows counted in DIB order)
// into `bm`; returns the number of rows written.
int decode_rows(const Format& f, const uint8_t* bits, uint64_t start, uint64_t lines,
                BitmapObj& bm) {
    // RLE rows have no fixed length, so a row range cannot be located in the stream: `start` and
    // `lines` are ignored and the whole stream is decoded.
    if (f.compression == BI_RLE8 || f.compression == BI_RLE4) {
        // The size in the header is the only bound on the stream, so an RLE DIB without one is
        // refused.
        if (f.size_image == 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        decode_rle(f, bits, f.size_image, bm.surface());
        return f.height;
    }
    // Only the DIB rows and columns that land on the bitmap are read.
    const uint64_t stride = row_bytes(f.width, f.bpp);
    const uint64_t height = static_cast<uint64_t>(f.height);
    const uint64_t on_bitmap = std::min<uint64_t>(height, static_cast<uint64_t>(bm.height));
    // The bitmap takes the top rows of the image, which come last in a bottom-up DIB. With 10 DIB
    // rows and a 4-row bitmap, rows 6 to 9 are used: row 9 lands on y = 0 and row 6 on y = 3.
    uint64_t first = f.top_down ? 0 : height - on_bitmap, last = f.top_down ? on_bitmap : height;
    const uint64_t end = std::min<uint64_t>(start + lines, height);
    first = std::max<uint64_t>(first, start);
    last = std::min(last, end);
    const int count = std::min(f.width, bm.width);
    if (count <= 0) last = first; // no rows of nothing
    for (uint64_t r = first; r < last; ++r) {
        uint64_t y = f.top_down ? r : height - 1 - r;
        // `bits` points at row `start`, not at row 0 of the DIB, hence the offset by r - start.
        decode_row(f, bits + (r - start) * stride,
                   bm.pixels.get() + static_cast<size_t>(y) * static_cast<size_t>(bm.width), count);
    }
    // Counts the requested rows that exist in the DIB, including those that miss the bitmap: all
    // 10 rows sent to a 4-row bitmap return 10.
    return end > start ? static_cast<int>(std::min<uint64_t>(end - start, INT32_MAX)) : 0;
}

PaletteObj* dc_palette(const Dc& dc) {
    return dc.palette ? palette_from(dc.palette) : nullptr;
}

} // namespace
} // namespace tw::gdi::dib

using namespace tw::gdi;
using namespace tw::gdi::dib;

namespace tw {

// Works in three ways: a zero bit count asks for a description of the bitmap, null `lpvBits` asks
// for the completed header and colour table, and otherwise rows are written too. The caller's
// header is updated in each case, so it must be writable.
int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                     LPBITMAPINFO lpbmi, UINT /*usage*/) {
    Dc* dc = dc_from(hdc);
    BitmapObj* bm = bitmap_from(hbm);
    if (!dc || !bm || !lpbmi || lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& h = lpbmi->bmiHeader;
    if (h.biBitCount == 0) { // describe the bitmap itself
        h.biWidth = bm->width;
        h.biHeight = bm->height;
        h.biPlanes = 1;
        h.biBitCount = 32;
        h.biCompression = BI_RGB;
        h.biSizeImage = static_cast<DWORD>(row_bytes(bm->width, 32) * bm->height);
        return 1;
    }
    int bpp = h.biBitCount;
    if (!writable_format(bpp, h.biCompression)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    bool top_down = h.biHeight < 0;
    bool rle = h.biCompression != BI_RGB;
    if (rle && top_down) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    h.biWidth = bm->width;
    // Only the sign of the caller's height matters, as it selects the row order; the size is the
    // bitmap's own.
    h.biHeight = top_down ? -bm->height : bm->height;
    h.biPlanes = 1;
    h.biClrUsed = 0;
    h.biClrImportant = 0;
    std::vector<RGBQUAD> table = table_for(bpp, dc_palette(*dc));
    // The caller must have room for the whole table behind the header, for example 1024 bytes for
    // 256 colours.
    if (!table.empty()) std::memcpy(lpbmi->bmiColors, table.data(), table.size() * sizeof(RGBQUAD));
    Matcher matcher(table);
    if (rle) {
        // With bits to fill, a non-zero biSizeImage is the room they have.
        const DWORD room = h.biSizeImage;
        // The stream's length is known only after encoding, so the bitmap is encoded even when the
        // caller only asks for the size.
        std::vector<uint8_t> stream = encode_rle(*bm, bpp, matcher);
        h.biSizeImage = static_cast<DWORD>(stream.size());
        if (!lpvBits) return 1;
        // An RLE stream is delivered whole, so it cannot begin at a later row.
        if (start != 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        if (room != 0 && stream.size() > room) {
            h.biSizeImage = room;
            SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return 0;
        }
        std::memcpy(lpvBits, stream.data(), stream.size());
        return bm->height;
    }
    uint64_t stride = row_bytes(bm->width, bpp);
    h.biSizeImage = static_cast<DWORD>(stride * static_cast<uint64_t>(bm->height));
    if (!lpvBits) return 1;
    // The sum is formed in 64 bits so that a large `start` or `cLines` cannot wrap. A `start` at
    // or past the height leaves the loop without rows and returns 0.
    uint64_t end = std::min<uint64_t>(uint64_t{start} + cLines, static_cast<uint64_t>(bm->height));
    auto* out = static_cast<uint8_t*>(lpvBits);
    int done = 0;
    for (uint64_t r = start; r < end; ++r, ++done) {
        // DIB row 0 of a bottom-up result is the bottom of the bitmap: with height 100 it reads y
        // = 99.
        int64_t y = top_down ? static_cast<int64_t>(r) : bm->height - 1 - static_cast<int64_t>(r);
        encode_row(bm->pixels.get() + static_cast<size_t>(y) * bm->width, bm->width, bpp, &matcher,
                   out + (r - start) * stride);
    }
    return done;
}

int WINAPI SetDIBits(HDC /*hdc*/, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                     const BITMAPINFO* lpbmi, UINT /*ColorUse*/) {
    BitmapObj* bm = bitmap_from(hbm);
    Format f;
    if (!bm || !lpBits || !read_format(lpbmi, f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return decode_rows(f, static_cast<const uint8_t*>(lpBits), start, cLines, *bm);
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit,
                              const void* pjBits, const BITMAPINFO* pbmi, UINT /*iUsage*/) {
    if (hdc && !dc_from(hdc)) return nullptr;
    Format shape;
    if (!pbmih || !read_format(reinterpret_cast<const BITMAPINFO*>(pbmih), shape)) {
        // The shape alone may come with a bit count this code cannot read.
        if (!pbmih || pbmih->biSize < sizeof(BITMAPINFOHEADER) || pbmih->biWidth < 0 ||
            pbmih->biHeight == INT32_MIN) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        shape.width = pbmih->biWidth;
        // INT32_MIN was refused above because its negation does not fit in 32 bits.
        shape.height = pbmih->biHeight < 0 ? -pbmih->biHeight : pbmih->biHeight;
    }
    // The bitmap has 32 bits per pixel whatever bit count the header names; `pbmih` supplies only
    // the size.
    HBITMAP h = bitmap_create(shape.width, shape.height, 32);
    if (!h || !(flInit & CBM_INIT) || !pjBits) return h;
    Format f;
    bool ok = read_format(pbmi, f);
    // The pixels are described by `pbmi`, separately from the shape in `pbmih`. Decoding no rows
    // counts as failure unless the DIB itself has none.
    if (ok)
        ok = decode_rows(f, static_cast<const uint8_t*>(pjBits), 0, static_cast<uint64_t>(f.height),
                         *bitmap_from(h)) > 0 ||
             f.height == 0;
    if (!ok) {
        DeleteObject(h);
        // Set after DeleteObject, so that the deletion cannot replace the error the caller sees.
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return h;
}

} // namespace tw
