// BMP files read with ReadDIBFile from a file, then made into a bitmap and a
// palette. Also checks that a refused file leaves no block behind.
#include "dibutil.h"
#include "tarnwick_test.h"
#include "twplatform.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("bmp", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 ||
        (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) std::abort();
    const long blocks = twtest_live_objects(TWTEST_MEMORY);
    HDIB dib = ReadDIBFile(file);
    CloseHandle(file);
    if (!dib) {
        if (twtest_live_objects(TWTEST_MEMORY) != blocks) std::abort();
        return 0;
    }
    char* p = static_cast<char*>(GlobalLock(dib));
    const uint64_t pixels =
        uint64_t{DIBWidth(p)} * (static_cast<int32_t>(DIBHeight(p)) < 0
                                     ? -int64_t{static_cast<int32_t>(DIBHeight(p))}
                                     : DIBHeight(p));
    if (FindDIBBits(p) > p + GlobalSize(dib)) std::abort();
    GlobalUnlock(dib);
    if (HPALETTE pal = CreateDIBPalette(dib)) DeleteObject(pal);
    if (pixels <= (uint64_t{1} << 12)) // keeps each run fast
        if (HBITMAP bm = DIBToBitmap(dib, nullptr)) DeleteObject(bm);
    DestroyDIB(dib);
    return 0;
}
