/*
 * Turns the text and bitmaps held in metafile records into byte strings and decoded images.
 */
#include "picture/metafile/metafile.h"

namespace tw::picture {

std::string cp1252_from_utf16(ByteView text, size_t units) {
    std::string s;
    for (size_t i = 0; i < units && text.has(2 * i, 2); ++i) {
        const uint16_t u = text.u16(2 * i);
        s.push_back(u < 256 ? static_cast<char>(u) : '?');
    }
    return s;
}

bool record_dib(ByteView record, uint64_t info, uint64_t bits, Image& out, bool& top_down) {
    if (!record.has(info, 12) || bits < info) return false;
    const ByteView dib = record.from(info);
    // The 12-byte core header has no signed height, so only other headers can mark rows as top
    // down.
    top_down = dib.u32(0) != 12 && dib.i32(8) < 0;
    return decode_dib(dib.data, dib.size, bits - info, out, false) == Decoded::Ok;
}

} // namespace tw::picture
