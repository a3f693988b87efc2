// PCM WAV files for PlaySound.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tw::classic {

struct WavSound {
    int rate = 0;     // frames per second
    int channels = 0; // 1..8
    int bits = 0;     // 8 (unsigned) or 16 (signed little-endian)
    std::vector<uint8_t> samples;
};

// The sound of a RIFF WAVE file of 8- or 16-bit PCM; nothing when the file
// is missing, of another kind or damaged.
std::optional<WavSound> read_wav(const char* path);

} // namespace tw::classic
