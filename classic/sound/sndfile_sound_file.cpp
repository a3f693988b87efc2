// WAV (PCM, float, ADPCM ...), AIFF, FLAC, Ogg and the other kinds libsndfile
// reads.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound_file.h"

namespace tw::classic {

namespace {

class SndFile : public SoundFile {
  public:
    SndFile(SNDFILE* file, bool floating) : file_(file), floating_(floating) {}
    ~SndFile() override { sf_close(file_); }
    size_t read(int16_t* out, size_t count) override {
        if (!floating_) {
            const sf_count_t n = sf_readf_short(file_, out, static_cast<sf_count_t>(count));
            return n > 0 ? static_cast<size_t>(n) : 0;
        }
        // Float data read as 16 bits would be scaled by the file's peak (or
        // not at all): full scale is 1.0, past it clipped, not wrapped.
        floats_.resize(count * static_cast<size_t>(channels));
        const sf_count_t n = sf_readf_float(file_, floats_.data(), static_cast<sf_count_t>(count));
        if (n <= 0) return 0;
        for (size_t i = 0; i < static_cast<size_t>(n) * static_cast<size_t>(channels); ++i) {
            const float v = floats_[i];
            out[i] =
                v == v ? static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)) : 0;
        }
        return static_cast<size_t>(n);
    }
    bool seek(int64_t frame) override { return sf_seek(file_, frame, SEEK_SET) >= 0; }

  private:
    SNDFILE* file_;
    bool floating_;
    std::vector<float> floats_;
};

} // namespace

std::unique_ptr<SoundFile> open_sndfile(const std::string& path) {
    SF_INFO info = {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) return nullptr;
    if (info.samplerate < 1 || info.samplerate > 384000 || info.channels < 1 || info.channels > 8 ||
        info.frames < 0) {
        sf_close(file);
        return nullptr;
    }
    // Float data past full scale is clipped, not wrapped.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const int sub = info.format & SF_FORMAT_SUBMASK;
    auto sound = std::make_unique<SndFile>(file, sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE);
    sound->rate = info.samplerate;
    sound->channels = info.channels;
    sound->frames = info.frames;
    return sound;
}

} // namespace tw::classic
