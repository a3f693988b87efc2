/*
 * Loads a whole sound file into memory, checks its RIFF and WAVE marks and walks its chunks until
 * the first data chunk, whose bytes it copies out. The format chunk must come before the data,
 * since it gives the frame size by which the data is trimmed. Failures to open, oversized files
 * and unsupported formats all come back as nullopt.
 */
#include "wav_file.h"

#include <cstdio>
#include <cstring>

namespace tw::classic {

namespace {

constexpr long kMaxFile = 512L * 1024 * 1024;

uint32_t le32(const uint8_t* p) {
    // The top byte is widened first, because 0x80 or more shifted by 24 would overflow a signed
    // int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

std::optional<std::vector<uint8_t>> read_file(const char* path) {
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        // Tested before the insert, so the vector never grows beyond kMaxFile.
        if (bytes.size() + n > static_cast<size_t>(kMaxFile)) {
            std::fclose(f);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(f);
    return bytes;
}

} // namespace

std::optional<WavSound> read_wav(const char* path) {
    if (path == nullptr) return std::nullopt;
    const std::optional<std::vector<uint8_t>> file = read_file(path);
    if (!file || file->size() < 12) return std::nullopt;
    const uint8_t* bytes = file->data();
    const size_t size = file->size();
    if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return std::nullopt;
    WavSound sound;
    bool have_format = false;
    size_t at = 12;
    while (size - at >= 8) {
        const uint8_t* chunk = bytes + at;
        const size_t length = le32(chunk + 4);
        const size_t body = at + 8;
        const size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The bits field ends at byte 16 of the chunk; a longer chunk is accepted and its
            // extra bytes ignored.
            if (length < 16 || length > available) return std::nullopt;
            const uint16_t format = le16(bytes + body);
            sound.channels = le16(bytes + body + 2);
            sound.rate = static_cast<int>(le32(bytes + body + 4));
            sound.bits = le16(bytes + body + 14);
            if (format != 1 || sound.channels < 1 || sound.channels > 8 || sound.rate < 1 ||
                sound.rate > 384000 || (sound.bits != 8 && sound.bits != 16))
                return std::nullopt;
            have_format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Without a format, bits is 0 and the frame size would be 0, a division by zero below.
            if (!have_format) return std::nullopt;
            // A length past the end (files cut short) plays what is there.
            const size_t frame = static_cast<size_t>(sound.channels) * (sound.bits / 8);
            size_t take = length < available ? length : available;
            // Drops an incomplete last frame: 1003 bytes of 16-bit stereo, 4 bytes a frame, keep
            // 1000.
            take -= take % frame;
            sound.samples.assign(bytes + body, bytes + body + take);
            return sound;
        }
        if (length > available) return std::nullopt;
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace tw::classic
