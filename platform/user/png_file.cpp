// Pictures of a window's screen saved as PNG files with libpng.
#include "user/png_file.h"

#include <csetjmp>
#include <cstdio>
#include <png.h>
#include <vector>

namespace tw::user {

// Saves the surface as 8-bit RGB without alpha, and returns true only when encoding and closing
// the file both succeed.
bool save_png(const raster::Surface& s, const char* path) {
    if (!path || s.width <= 0 || s.height <= 0 || !s.pixels) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Built before setjmp, so an error jump back there skips no destructor; one buffer serves each
    // row in turn.
    std::vector<png_byte> row(static_cast<size_t>(s.width) * 3);
    bool ok = false;
    // setjmp first returns zero; a libpng error later returns here with non-zero, which skips the
    // block with ok still false and goes on to the cleanup.
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_set_IHDR(png, info, static_cast<png_uint_32>(s.width),
                     static_cast<png_uint_32>(s.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < s.height; ++y) {
            const uint32_t* src = s.row(y);
            for (int x = 0; x < s.width; ++x) {
                // A pixel of 0x00112233 becomes the bytes 11, 22, 33 in hex; the casts drop the
                // higher bits.
                row[3 * x] = static_cast<png_byte>(src[x] >> 16);
                row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
                row[3 * x + 2] = static_cast<png_byte>(src[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    // fclose stands first so that it runs even after a failed encode, and its flush can itself
    // fail.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

} // namespace tw::user
