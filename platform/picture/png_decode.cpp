// PNG through libpng's simplified reader, which catches libpng's own errors.
#include "picture/image.h"

#include <png.h>

namespace tw::picture {

Decoded decode_png(const uint8_t* data, size_t size, Image& out) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return Decoded::Malformed;
    png.format = PNG_FORMAT_BGRA; // bytes B, G, R, A: the pixel 0xAARRGGBB
    Decoded d = image_alloc(out, png.width, png.height);
    if (d != Decoded::Ok) {
        png_image_free(&png);
        return d;
    }
    if (!png_image_finish_read(&png, nullptr, out.pixels.get(), 0, nullptr)) {
        png_image_free(&png);
        out = Image{};
        return Decoded::Malformed;
    }
    image_scan_alpha(out);
    return Decoded::Ok;
}

} // namespace tw::picture
