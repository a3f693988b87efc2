// Builds without the PNG reader (TW_WITH_PNG=OFF): PNG files are refused.
#include "picture/image.h"
#include "picture/missing_format.h"

namespace tw::picture {

Decoded decode_png(const uint8_t*, size_t, Image& out) {
    return missing_format("PNG", out);
}

} // namespace tw::picture
