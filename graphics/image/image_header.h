// The header of a getimage/putimage buffer: the 24-byte bitmap description
// that precedes the pixel rows, little-endian, the pixels at byte 24.
#pragma once

#include <cstdint>
#include <cstring>

struct ImageHeader {
    int32_t type;
    int32_t width;
    int32_t height;
    int32_t width_bytes;
    uint16_t planes;
    uint16_t bits_pixel;
    uint32_t bits; // low 32 bits of the address of byte 24
};
static_assert(sizeof(ImageHeader) == 24, "the header is 24 bytes");

constexpr int64_t kImageHeaderSize = 24;

// Bytes per row: a whole number of 16-bit words.
inline int64_t ImageRowBytes(int64_t width, int bits_pixel) {
    return (width * bits_pixel + 15) / 16 * 2;
}

// The buffer's header, read byte-wise: a buffer may sit at any address.
inline ImageHeader ReadImageHeader(const void* buffer) {
    ImageHeader h;
    std::memcpy(&h, buffer, sizeof h);
    return h;
}

inline uint8_t* ImagePixels(void* buffer) {
    return static_cast<uint8_t*>(buffer) + kImageHeaderSize;
}
