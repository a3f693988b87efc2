// Little-endian reads from a span of bytes that never go past its end:
// out-of-range reads give 0, and `has` tells whether a range is there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tw::picture {

struct ByteView {
    const uint8_t* data = nullptr;
    size_t size = 0;

    bool has(uint64_t offset, uint64_t length) const {
        return offset <= size && length <= size - offset;
    }
    uint8_t u8(uint64_t at) const { return has(at, 1) ? data[at] : 0; }
    uint16_t u16(uint64_t at) const {
        return has(at, 2) ? static_cast<uint16_t>(data[at] | data[at + 1] << 8) : 0;
    }
    int16_t i16(uint64_t at) const { return static_cast<int16_t>(u16(at)); }
    uint32_t u32(uint64_t at) const {
        if (!has(at, 4)) return 0;
        return uint32_t{data[at]} | uint32_t{data[at + 1]} << 8 | uint32_t{data[at + 2]} << 16 |
               uint32_t{data[at + 3]} << 24;
    }
    int32_t i32(uint64_t at) const { return static_cast<int32_t>(u32(at)); }
    float f32(uint64_t at) const {
        const uint32_t v = u32(at);
        float f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
    // The bytes from `at` on (empty when out of range).
    ByteView from(uint64_t at) const {
        return at <= size ? ByteView{data + at, static_cast<size_t>(size - at)}
                          : ByteView{data + size, 0};
    }
};

} // namespace tw::picture
