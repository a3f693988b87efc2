// Metafiles (and any other picture) decoded and played into rectangles of a
// page: no crash, no leak, nothing drawn outside the rectangle.
#include "fuzz_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzPage page;
    IPicture* pic = nullptr;
    if (FAILED(LoadPictureFromMemory(data, size, &pic))) return 0;
    page.render_checked(pic, 5, 4, 25, 20);
    page.render_checked(pic, 20, 10, 7, 40); // partly off the page
    pic->Release();
    return 0;
}
