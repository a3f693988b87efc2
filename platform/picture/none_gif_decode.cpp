// Builds without giflib (TW_WITH_GIF=OFF): GIF files are refused.
#include "picture/image.h"
#include "picture/missing_format.h"

namespace tw::picture {

Decoded decode_gif(const uint8_t*, size_t, Image& out) {
    return missing_format("GIF", out);
}

} // namespace tw::picture
