/*
 * Converts between PNG files and pictures of one 0x00RRGGBB integer a pixel, using libpng's
 * simplified API with a packed buffer of three bytes a pixel in between.
 */
#include "png_file.h"

#include <png.h>

bool ReadPng(const std::string& path, Picture* picture) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // Stride 0 means rows without padding. The picture is still untouched if this fails.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < picture->pixels.size(); ++i)
        picture->pixels[i] =
            (uint32_t{rgb[3 * i]} << 16) | (uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
    return true;
}

// The picture must hold width * height pixels, since libpng takes that many from the buffer.
bool WritePng(const std::string& path, const Picture& picture) {
    std::vector<uint8_t> rgb(picture.pixels.size() * 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        rgb[3 * i] = static_cast<uint8_t>(picture.pixels[i] >> 16);
        rgb[3 * i + 1] = static_cast<uint8_t>(picture.pixels[i] >> 8);
        rgb[3 * i + 2] = static_cast<uint8_t>(picture.pixels[i]);
    }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}
