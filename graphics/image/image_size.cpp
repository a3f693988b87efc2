// imagesize: the bytes a getimage buffer needs for a rectangle.
#include "image/image_rect.h"
#include "state/page_lock.h"

#include <limits>

extern "C" unsigned imagesize(int left, int top, int right, int bottom) {
    const ImageRect r = ImageRect::FromCorners(left, top, right, bottom);
    int bits_pixel = 32;
    {
        SettingsLock lock;
        if (lock.held()) bits_pixel = PageBitsPixel(lock.dc());
    }
    const int64_t size = ImageBufferSize(r, bits_pixel);
    // Sizes beyond the return type answer its largest value, so that an
    // allocation of it fails rather than comes out short.
    if (size > std::numeric_limits<unsigned>::max()) return std::numeric_limits<unsigned>::max();
    return static_cast<unsigned>(size);
}
