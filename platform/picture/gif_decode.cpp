// GIF through giflib: the first frame on the logical screen. Pixels of the
// frame's transparent colour, and the screen outside the frame, are
// transparent.
#include "picture/image.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <gif_lib.h>

namespace tw::picture {
namespace {

// The read position in the file's bytes. pos stays at or below size, because read_bytes advances
// it by no more than what is left, so size - pos cannot wrap.
struct Source {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

int read_bytes(GifFileType* gif, GifByteType* buf, int n) {
    auto* s = static_cast<Source*>(gif->UserData);
    // With 10 bytes left and n of 255, ten are copied and 10 is returned, then 0 once the data is
    // used up. giflib takes a short count as a read error.
    const size_t take = std::min(static_cast<size_t>(n), s->size - s->pos);
    std::memcpy(buf, s->data + s->pos, take);
    s->pos += take;
    return static_cast<int>(take);
}

struct GifCloser {
    void operator()(GifFileType* g) const {
        int err = 0;
        DGifCloseFile(g, &err);
    }
};

// Skips the sub-blocks of an extension; the graphic control extension gives
// the transparent colour index of the next frame.
bool read_extension(GifFileType* gif, int& transparent) {
    int code = 0;
    GifByteType* ext = nullptr;
    if (DGifGetExtension(gif, &code, &ext) != GIF_OK) return false;
    // ext[0] is the sub-block's length and its data start at ext[1], so reaching ext[4] takes a
    // length of 4. When bit 0 of the flags is clear, -1 also cancels an index from an earlier
    // extension.
    if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4)
        transparent = (ext[1] & 1) ? ext[4] : -1;
    // Reads up to the block terminator, where giflib sets ext to null; stopping sooner would leave
    // extension data where decode expects the next record.
    while (ext)
        if (DGifGetExtensionNext(gif, &ext) != GIF_OK) return false;
    return true;
}

Decoded read_frame(GifFileType* gif, int transparent, Image& out) {
    if (DGifGetImageDesc(gif) != GIF_OK) return Decoded::Malformed;
    const GifImageDesc& desc = gif->Image;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (desc.Width <= 0 || desc.Height <= 0) return Decoded::Malformed;
    if (int64_t{desc.Width} * desc.Height > kMaxPixels) return Decoded::TooLarge;
    // One 12-bit LZW code gives at most 4096 pixels: a frame far larger than
    // the file's bytes could hold is refused before its pixels are made.
    const auto* src = static_cast<const Source*>(gif->UserData);
    if (int64_t{desc.Width} * desc.Height >
        std::max<int64_t>(int64_t{1} << 16, int64_t(src->size) * 4096))
        return Decoded::Malformed;
    int64_t w = gif->SWidth, h = gif->SHeight;
    if (w <= 0 || h <= 0) w = desc.Left + desc.Width, h = desc.Top + desc.Height;
    if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) return Decoded::TooLarge;
    // Only the frame's part of the screen holds pixels: the rest of a screen
    // is transparent, and a screen may be far larger than the file's frame.
    const int64_t x0 = std::min<int64_t>(desc.Left, w),
                  x1 = std::min<int64_t>(int64_t{desc.Left} + desc.Width, w);
    const int64_t y0 = std::min<int64_t>(desc.Top, h),
                  y1 = std::min<int64_t>(int64_t{desc.Top} + desc.Height, h);
    if (x1 > x0 && y1 > y0) {
        const Decoded a = image_alloc(out, x1 - x0, y1 - y0);
        if (a != Decoded::Ok) return a;
        std::fill_n(out.pixels.get(), static_cast<size_t>((x1 - x0) * (y1 - y0)), 0u);
    } else {
        out = Image{};
    }
    if (x1 - x0 != w || y1 - y0 != h) {
        out.left = static_cast<int>(x0);
        out.top = static_cast<int>(y0);
        out.full_width = static_cast<int>(w);
        out.full_height = static_cast<int>(h);
    }

    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) {
        if (map && i < map->ColorCount) {
            const GifColorType& c = map->Colors[i];
            colours[i] = 0xFF000000u | (uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue;
        } else {
            colours[i] = 0xFF000000u | (uint32_t(i) * 0x010101u); // no colour map: grey levels
        }
    }
    if (transparent >= 0) colours[transparent] = 0;

    std::vector<GifPixelType> line(static_cast<size_t>(desc.Width));
    auto put = [&](int64_t row) {
        const int64_t y = desc.Top + row;
        if (y < y0 || y >= y1 || x1 <= x0) return;
        uint32_t* dst = out.row(static_cast<int>(y - y0));
        for (int64_t x = x0; x < x1; ++x)
            dst[x - x0] = colours[line[static_cast<size_t>(x - desc.Left)]];
    };
    if (desc.Interlace) {
        static const int start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int64_t row = start[pass]; row < desc.Height; row += step[pass]) {
                if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK) return Decoded::Malformed;
                put(row);
            }
    } else {
        // Rows below the screen are not needed.
        const int64_t rows = std::min<int64_t>(desc.Height, y1 - desc.Top);
        for (int64_t row = 0; row < rows; ++row) {
            if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK) return Decoded::Malformed;
            put(row);
        }
    }
    image_scan_alpha(out);
    return Decoded::Ok;
}

Decoded decode(GifFileType* gif, Image& out) {
    int transparent = -1;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) != GIF_OK) return Decoded::Malformed;
        switch (type) {
        case EXTENSION_RECORD_TYPE:
            if (!read_extension(gif, transparent)) return Decoded::Malformed;
            break;
        case IMAGE_DESC_RECORD_TYPE:
            return read_frame(gif, transparent, out);
        default: // the trailer before any frame, or garbage
            return Decoded::Malformed;
        }
    }
}

} // namespace

Decoded decode_gif(const uint8_t* data, size_t size, Image& out) {
    Source src{data, size, 0};
    int err = 0;
    // src is declared before gif and so outlives it; DGifOpen already calls read_bytes for the
    // signature.
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&src, read_bytes, &err));
    if (!gif) return Decoded::Malformed;
    Decoded d = decode(gif.get(), out);
    if (d != Decoded::Ok) out = Image{};
    return d;
}

} // namespace tw::picture
