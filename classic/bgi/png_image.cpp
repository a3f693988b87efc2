/*
 * Converts between packed 0x00RRGGBB pixels and the three-byte RGB rows that libpng's simplified
 * API takes and gives. Reading and writing both go through a temporary byte buffer, and a failure
 * returns false with a message in *error. The comparison works on two pictures already in memory.
 */
#include "png_image.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace bgi {

bool write_png(const Picture& p, const std::string& path, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(p.pixels.size() * 3);
    for (size_t i = 0; i < p.pixels.size(); ++i) {
        // The casts keep the low eight bits, so 0x00123456 becomes the bytes 0x12, 0x34, 0x56.
        rgb[i * 3] = static_cast<uint8_t>(p.pixels[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(p.pixels[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(p.pixels[i]);
    }
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        *error = image.message;
        return false;
    }
    return true;
}

bool read_png(const std::string& path, Picture* p, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        *error = image.message;
        return false;
    }
    // Pictures beyond 1 GiB of pixels are not read.
    if (uint64_t{image.width} * image.height > (uint64_t{1} << 28)) {
        png_image_free(&image);
        *error = "picture too large";
        return false;
    }
    // Replaces the file's own format, so libpng converts to RGB; PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        *error = image.message;
        return false;
    }
    // *p changes only from here on, so a failed read leaves it alone.
    p->width = static_cast<int>(image.width);
    p->height = static_cast<int>(image.height);
    p->pixels.resize(static_cast<size_t>(p->width) * p->height);
    for (size_t i = 0; i < p->pixels.size(); ++i)
        p->pixels[i] = uint32_t{rgb[i * 3]} << 16 | uint32_t{rgb[i * 3 + 1]} << 8 | rgb[i * 3 + 2];
    return true;
}

uint64_t pixels_differing(const Picture& a, const Picture& b) {
    // Shape counts, not just area: 2x3 against 3x2 gives 6.
    if (a.width != b.width || a.height != b.height)
        return std::max(a.pixels.size(), b.pixels.size());
    uint64_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        n += (a.pixels[i] & 0xFFFFFF) != (b.pixels[i] & 0xFFFFFF);
    return n;
}

} // namespace bgi
