// RLE8 and RLE4 streams decoded into a picture of the size the input names.
// Input: width and height (one byte each, taken modulo 96 and 48 to keep runs
// fast), a byte whose low bit picks RLE4, then the stream.
#include "gdi/dib/dib_format.h"

#include <cstdlib>
#include <vector>

using namespace tw::gdi::dib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    Format f;
    f.width = data[0] % 96;
    f.height = data[1] % 48;
    f.bpp = (data[2] & 1) ? 4 : 8;
    f.compression = f.bpp == 4 ? BI_RLE4 : BI_RLE8;
    f.colours.assign(default_colours(f.bpp), 0);
    for (size_t i = 0; i < f.colours.size(); ++i)
        f.colours[i] = static_cast<uint32_t>(i + 1);
    // The stream gets its own allocation, so a read past its end is caught.
    std::vector<uint8_t> stream(data + 3, data + size);
    std::vector<uint32_t> pixels(static_cast<size_t>(f.width) * f.height, 0);
    tw::raster::Surface s{pixels.data(), f.width, f.height, f.width};
    decode_rle(f, stream.data(), stream.size(), s);
    for (uint32_t p : pixels)
        if (p > f.colours.size()) std::abort();
    return 0;
}
