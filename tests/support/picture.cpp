/*
 * Converts between pictures and PNG files through libpng's simplified interface. Both directions
 * go through a packed buffer of three bytes per pixel, in red, green, blue order.
 */
#include "picture.h"

#include <png.h>

bool write_png(const std::string& path, const Picture& p) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(p.width);
    img.height = static_cast<png_uint_32>(p.height);
    img.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb;
    rgb.reserve(p.pixels.size() * 3);
    for (uint32_t v : p.pixels) {
        rgb.push_back(static_cast<unsigned char>(v >> 16));
        rgb.push_back(static_cast<unsigned char>(v >> 8));
        rgb.push_back(static_cast<unsigned char>(v));
    }
    // The zero row stride means rows follow each other without padding.
    return png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

bool read_png(const std::string& path, Picture& p) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // The format must be set before PNG_IMAGE_SIZE, which depends on it; libpng then converts
    // whatever the file holds to 8-bit RGB.
    img.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr)) return false;
    // The picture is touched only once decoding has succeeded, so a failed read leaves it
    // unchanged.
    p.width = static_cast<int>(img.width);
    p.height = static_cast<int>(img.height);
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    for (size_t i = 0; i < p.pixels.size(); ++i)
        p.pixels[i] =
            (uint32_t(rgb[3 * i]) << 16) | (uint32_t(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
    return true;
}
