// WAV files where libsndfile is not built (the browser's build): PCM of 8,
// 16, 24 and 32 bits and float of 32 and 64 bits, 1..8 channels, in RIFF's
// chunks (the extensible format's too). Other kinds are refused as not a
// sound.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sound_file.h"

namespace tw::classic {

namespace {

// Opens a RIFF/WAVE file by walking its chunks, then hands back a reader that turns its samples
// into 16-bit ones a block at a time. The walk keeps what the format chunk said until it meets the
// data chunk, which ends the walk with either a sound or a refusal, so the format has to come
// first. The reader owns the FILE from then on, and its read and seek keep a frame counter in step
// with the file's position.
uint32_t le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

class WavFile : public SoundFile {
  public:
    WavFile(FILE* file, long data, int bits, bool floating)
        : file_(file), data_(data), bits_(bits), floating_(floating) {}
    ~WavFile() override { std::fclose(file_); }

    size_t read(int16_t* out, size_t count) override {
        const size_t bytes = static_cast<size_t>(bits_ / 8);
        const size_t frame_bytes = bytes * static_cast<size_t>(channels);
        // Limited to the frames left, so chunks that follow the data are not decoded as sound; at
        // the end this gives 0, and so does the read.
        count = std::min<size_t>(count, static_cast<size_t>(frames - at_));
        raw_.resize(count * frame_bytes);
        const size_t n = std::fread(raw_.data(), frame_bytes, count, file_);
        for (size_t i = 0; i < n * static_cast<size_t>(channels); ++i)
            out[i] = sample(raw_.data() + i * bytes);
        at_ += static_cast<int64_t>(n);
        return n;
    }

    bool seek(int64_t frame) override {
        if (frame < 0 || frame > frames) return false;
        // Frame 10 of 16-bit stereo lies 10 * 2 * 2 = 40 bytes past the start of the data.
        const long offset = data_ + static_cast<long>(frame * (bits_ / 8) * channels);
        if (std::fseek(file_, offset, SEEK_SET) != 0) return false;
        at_ = frame;
        return true;
    }

  private:
    int16_t sample(const unsigned char* p) const {
        if (floating_) {
            double v;
            if (bits_ == 32) {
                float f;
                std::memcpy(&f, p, 4);
                v = f;
            } else {
                std::memcpy(&v, p, 8);
            }
            // Past full scale is clipped, not wrapped; NaN is silence.
            if (!(v == v)) return 0;
            return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        }
        // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        if (bits_ == 8) return static_cast<int16_t>((p[0] - 128) << 8);
        // The top 16 bits of a signed sample.
        return static_cast<int16_t>(le(p + bits_ / 8 - 2, 2));
    }

    FILE* file_;
    long data_;
    int bits_;
    bool floating_;
    int64_t at_ = 0;
    std::vector<unsigned char> raw_;
};

} // namespace

std::unique_ptr<SoundFile> open_sndfile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return nullptr;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    unsigned char head[12];
    if (size < 12 || std::fread(head, 1, 12, f) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        std::fclose(f);
        return nullptr;
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    long at = 12;
    for (;;) {
        unsigned char chunk[8];
        if (at + 8 > size || std::fseek(f, at, SEEK_SET) != 0 || std::fread(chunk, 1, 8, f) != 8)
            break;
        const uint32_t length = le(chunk + 4, 4);
        const long body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {};
            if (length < 16 || static_cast<long>(length) > size - body) break;
            if (std::fread(fmt, 1, std::min<uint32_t>(length, sizeof fmt), f) < 16) break;
            format = static_cast<int>(le(fmt, 2));
            channels = static_cast<int>(le(fmt + 2, 2));
            rate = le(fmt + 4, 4);
            bits = static_cast<int>(le(fmt + 14, 2));
            // The extensible format keeps the real format code at byte 24, so the chunk must hold
            // at least 26 bytes; a shorter one stays 0xFFFE and is refused at the data chunk.
            if (format == 0xFFFE && length >= 26) format = static_cast<int>(le(fmt + 24, 2));
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const bool floating = format == 3 && (bits == 32 || bits == 64);
            const bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if ((!floating && !pcm) || channels < 1 || channels > 8 || rate < 1 || rate > 384000)
                break;
            // A file cut short plays the whole frames it holds.
            const long held = std::min<long>(static_cast<long>(length), size - body);
            // From here the sound closes the file, so this path must not reach the fclose below
            // the loop.
            auto sound = std::make_unique<WavFile>(f, body, bits, floating);
            sound->rate = static_cast<int>(rate);
            sound->channels = channels;
            // Rounds down to whole frames: 10 bytes of 16-bit stereo make 2. The checks above keep
            // the divisor from being zero.
            sound->frames = held / (bits / 8 * channels);
            sound->seek(0);
            return sound;
        }
        if (static_cast<long>(length) > size - body) break;
        // Chunks start at even offsets, so an odd length is followed by a padding byte: a body at
        // 20 of length 5 puts the next chunk at 26.
        at = body + static_cast<long>(length) + (length & 1);
    }
    std::fclose(f);
    return nullptr;
}

} // namespace tw::classic
