// Icon and raster picture files decoded and drawn: no crash, no leak,
// nothing drawn outside the rectangle, and no file costing more than its
// size allows (the run's -timeout). Files the picture service takes for
// icons, BMP, GIF, JPEG or PNG pictures go through it; the others straight
// to the icon reader, which must refuse them cleanly.
#include "fuzz_page.h"
#include "picture/image.h"

#include <cstring>

namespace {

bool is_icon(const uint8_t* d, size_t n) {
    return n >= 4 && d[0] == 0 && d[1] == 0 && (d[2] == 1 || d[2] == 2) && d[3] == 0;
}

bool is_raster(const uint8_t* d, size_t n) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return (n >= 2 && d[0] == 'B' && d[1] == 'M') || (n >= 4 && std::memcmp(d, "GIF8", 4) == 0) ||
           (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) ||
           (n >= 8 && std::memcmp(d, png, 8) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzPage page;
    if (!is_icon(data, size) && !is_raster(data, size)) {
        tw::picture::Image img;
        tw::picture::decode_ico(data, size, img);
        return 0;
    }
    IPicture* pic = nullptr;
    if (FAILED(LoadPictureFromMemory(data, size, &pic))) return 0;
    page.render_checked(pic, 5, 4, 25, 20);
    pic->Release();
    return 0;
}
