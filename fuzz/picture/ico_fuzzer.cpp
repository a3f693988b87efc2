// Icon files decoded and drawn: no crash, no leak, nothing drawn outside
// the rectangle. Files the picture service takes for icons go through it;
// the others straight to the icon reader, which must refuse them cleanly.
#include "fuzz_page.h"
#include "picture/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzPage page;
    const bool icon =
        size >= 4 && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) && data[3] == 0;
    if (!icon) {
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
