/*
 * Gives decoders a bounded pixel buffer and, once it is filled with straight alpha, finds out
 * whether any pixel is not opaque and premultiplies the colours if so; that second step must run
 * once per image, as a repeat would darken it.
 */
#include "picture/image.h"

#include <new>

namespace tw::picture {

Decoded image_alloc(Image& img, int64_t w, int64_t h) {
    img = Image{};
    if (w <= 0 || h <= 0) return Decoded::Malformed;
    if (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels) return Decoded::TooLarge;
    img.pixels.reset(new (std::nothrow) uint32_t[static_cast<size_t>(w * h)]);
    if (!img.pixels) return Decoded::TooLarge;
    img.width = static_cast<int>(w);
    img.height = static_cast<int>(h);
    return Decoded::Ok;
}

void image_scan_alpha(Image& img) {
    const size_t n = static_cast<size_t>(img.width) * img.height;
    uint32_t all = 0xFF000000u;
    for (size_t i = 0; i < n; ++i)
        all &= img.pixels[i];
    img.alpha = all != 0xFF000000u;
    if (!img.alpha) return;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t p = img.pixels[i], a = p >> 24;
        if (a == 255) continue;
        // Rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100.
        auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
        img.pixels[i] =
            a << 24 | mul((p >> 16) & 0xFF) << 16 | mul((p >> 8) & 0xFF) << 8 | mul(p & 0xFF);
    }
}

} // namespace tw::picture
