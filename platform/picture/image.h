// Decoded raster pictures: 32-bit pixels 0xAARRGGBB, rows top down, and the
// decoders that make them from whole files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tw::picture {

// The most pixels one picture may hold (256 MiB of pixels), and the
// longest side; larger files are refused before anything is allocated.
constexpr int64_t kMaxPixels = int64_t{1} << 26;
constexpr int64_t kMaxSide = 65535;

struct Image {
    int width = 0;
    int height = 0;
    // Whether any pixel is not fully opaque; opaque pictures are copied,
    // others are blended (their colours premultiplied by alpha).
    bool alpha = false;
    std::unique_ptr<uint32_t[]> pixels;
    // A picture may be larger than its pixels (a GIF's logical screen around
    // its frame): the pixels then sit at (left, top) of a picture of
    // full_width x full_height whose other pixels are transparent. A
    // full_width of 0 means the pixels are the whole picture.
    int left = 0, top = 0, full_width = 0, full_height = 0;
    int picture_width() const { return full_width ? full_width : width; }
    int picture_height() const { return full_width ? full_height : height; }
    uint32_t* row(int y) { return pixels.get() + static_cast<size_t>(y) * width; }
    const uint32_t* row(int y) const { return pixels.get() + static_cast<size_t>(y) * width; }
};

enum class Decoded { Ok, Malformed, TooLarge };

// Allocates w x h pixels, uninitialised. TooLarge beyond the limits above or
// when memory is short; Malformed for an empty or negative size.
Decoded image_alloc(Image& img, int64_t w, int64_t h);

// Sets `alpha` from the pixels of a decoded image with straight alpha, and
// premultiplies their colours when it is set.
void image_scan_alpha(Image& img);

// Decoders of whole files. On failure the image is left empty.
Decoded decode_png(const uint8_t* data, size_t size, Image& out);
Decoded decode_jpeg(const uint8_t* data, size_t size, Image& out);
Decoded decode_gif(const uint8_t* data, size_t size, Image& out);
Decoded decode_bmp(const uint8_t* data, size_t size, Image& out);
Decoded decode_ico(const uint8_t* data, size_t size, Image& out);

// A DIB from its header on, `size` bytes: the header, colour table and
// bits (at `bits_offset` from the header, 0: right after the colour table).
// `icon`: an icon image, whose height counts the XOR image and the AND mask;
// the mask makes pixels transparent, and 32-bit pixels keep their alpha.
// Pictures of more than `max_pixels` pixels are refused (TooLarge).
Decoded decode_dib(const uint8_t* dib, uint64_t size, uint64_t bits_offset, Image& out, bool icon,
                   int64_t max_pixels = kMaxPixels);

} // namespace tw::picture
