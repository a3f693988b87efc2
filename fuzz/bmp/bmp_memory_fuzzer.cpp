// BMP files and packed DIBs decoded from memory.
#include "gdi/dib/dib_layout.h"

#include <cstdlib>

using namespace tw::gdi::dib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int64_t kMaxPixels = int64_t{1} << 12; // keeps each run fast
    for (auto decode : {decode_bmp_file, decode_packed_dib}) {
        Picture p;
        if (decode(data, size, p, kMaxPixels) &&
            p.pixels.size() != static_cast<size_t>(p.width) * static_cast<size_t>(p.height))
            std::abort();
    }
    return 0;
}
