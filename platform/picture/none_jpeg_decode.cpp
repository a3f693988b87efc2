// Builds without libjpeg (TW_WITH_JPEG=OFF): JPEG files are refused.
#include "picture/image.h"
#include "picture/missing_format.h"

namespace tw::picture {

Decoded decode_jpeg(const uint8_t*, size_t, Image& out) {
    return missing_format("JPEG", out);
}

} // namespace tw::picture
