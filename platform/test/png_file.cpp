// Pictures of a window's screen saved as PNG files with libpng.
#include "png_file.h"

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <fcntl.h>
#include <png.h>
#include <string>
#include <unistd.h>
#include <vector>
#ifdef _WIN32
#include <io.h>
#endif

namespace tw::testctl {

namespace {

#ifdef _WIN32
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_BINARY | O_NOINHERIT;
int flush_to_disk(int fd) {
    return ::_commit(fd);
}
// The C library's rename does not replace a file there.
int replace(const char* from, const char* to) {
    std::remove(to);
    return std::rename(from, to);
}
#else
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
int flush_to_disk(int fd) {
    return ::fsync(fd);
}
int replace(const char* from, const char* to) {
    return std::rename(from, to);
}
#endif

// A new file beside `path` (same directory, so renaming it over `path` is one
// step), or null.
FILE* create_temporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), kNewFileFlags, 0666);
        if (fd >= 0) {
            FILE* f = ::fdopen(fd, "wb");
            if (!f) {
                ::close(fd);
                ::unlink(name.c_str());
            }
            return f;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// libpng reports errors by a long jump back here.
bool write_png(FILE* f, png_structp png, png_infop info, const Picture& s,
               std::vector<png_byte>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height),
                 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s.height; ++y) {
        const uint32_t* src = s.pixels + static_cast<size_t>(y) * static_cast<size_t>(s.width);
        for (int x = 0; x < s.width; ++x) {
            row[3 * x] = static_cast<png_byte>(src[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

// Written to a temporary file that replaces `path` only once it is whole:
// a failed save (a full disk) leaves no file behind and any old one intact.
bool save_png(const Picture& s, const char* path) {
    if (!path || s.width <= 0 || s.height <= 0 || !s.pixels) return false;
    std::string temporary;
    FILE* f = create_temporary(path, temporary);
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<size_t>(s.width) * 3);
    bool ok = info != nullptr && write_png(f, png, info, s, row);
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    ok = (std::fflush(f) == 0) && !std::ferror(f) && flush_to_disk(::fileno(f)) == 0 && ok;
    ok = (std::fclose(f) == 0) && ok;
    ok = ok && replace(temporary.c_str(), path) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

} // namespace tw::testctl
