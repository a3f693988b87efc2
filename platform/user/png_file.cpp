// libpng is loaded when a picture is first saved, so programs that never
// save one do not need it at link time.
#include "user/png_file.h"

#include <csetjmp>
#include <cstdio>
#include <dlfcn.h>
#include <png.h>
#include <vector>

namespace tw::user {

namespace {

struct Png {
    decltype(&png_create_write_struct) create_write_struct = nullptr;
    decltype(&png_create_info_struct) create_info_struct = nullptr;
    decltype(&png_set_longjmp_fn) set_longjmp_fn = nullptr;
    decltype(&png_init_io) init_io = nullptr;
    decltype(&png_set_IHDR) set_IHDR = nullptr;
    decltype(&png_write_info) write_info = nullptr;
    decltype(&png_write_row) write_row = nullptr;
    decltype(&png_write_end) write_end = nullptr;
    decltype(&png_destroy_write_struct) destroy_write_struct = nullptr;
    bool ok = false;
};

template <class F> bool bind(void* lib, F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
}

const Png& png_lib() {
    static const Png lib = [] {
        Png p;
        void* h = dlopen("libpng16.so.16", RTLD_NOW | RTLD_LOCAL);
        if (!h) return p;
        p.ok = bind(h, p.create_write_struct, "png_create_write_struct") &&
               bind(h, p.create_info_struct, "png_create_info_struct") &&
               bind(h, p.set_longjmp_fn, "png_set_longjmp_fn") &&
               bind(h, p.init_io, "png_init_io") && bind(h, p.set_IHDR, "png_set_IHDR") &&
               bind(h, p.write_info, "png_write_info") && bind(h, p.write_row, "png_write_row") &&
               bind(h, p.write_end, "png_write_end") &&
               bind(h, p.destroy_write_struct, "png_destroy_write_struct");
        return p;
    }();
    return lib;
}

} // namespace

bool save_png(const raster::Surface& s, const char* path) {
    const Png& lib = png_lib();
    if (!lib.ok || !path || s.width <= 0 || s.height <= 0 || !s.pixels) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = lib.create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? lib.create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<size_t>(s.width) * 3);
    bool ok = false;
    if (info && !setjmp(*lib.set_longjmp_fn(png, longjmp, sizeof(jmp_buf)))) {
        lib.init_io(png, f);
        lib.set_IHDR(png, info, static_cast<png_uint_32>(s.width),
                     static_cast<png_uint_32>(s.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        lib.write_info(png, info);
        for (int y = 0; y < s.height; ++y) {
            const uint32_t* src = s.row(y);
            for (int x = 0; x < s.width; ++x) {
                row[3 * x] = static_cast<png_byte>(src[x] >> 16);
                row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
                row[3 * x + 2] = static_cast<png_byte>(src[x]);
            }
            lib.write_row(png, row.data());
        }
        lib.write_end(png, nullptr);
        ok = true;
    }
    if (png) lib.destroy_write_struct(&png, info ? &info : nullptr);
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

} // namespace tw::user
