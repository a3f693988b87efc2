// Icon files decoded and drawn: no crash, no leak, nothing drawn outside
// the rectangle.
#include "fuzz_page.h"
#include "picture/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzPage page;
    tw::picture::Image img;
    tw::picture::decode_ico(data, size, img); // the icon reader on its own
    IPicture* pic = nullptr;
    if (size < 4 || data[0] != 0 || data[1] != 0 || FAILED(LoadPictureFromMemory(data, size, &pic)))
        return 0;
    page.render_checked(pic, 5, 4, 25, 20);
    pic->Release();
    return 0;
}
