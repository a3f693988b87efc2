// WAV (PCM, float, ADPCM ...), AIFF, FLAC, Ogg and the other kinds libsndfile
// reads.
#include <sndfile.h>

#include "sound_file.h"

namespace tw::classic {

namespace {

class SndFile : public SoundFile {
  public:
    explicit SndFile(SNDFILE* file) : file_(file) {}
    ~SndFile() override { sf_close(file_); }
    size_t read(int16_t* out, size_t count) override {
        const sf_count_t n = sf_readf_short(file_, out, static_cast<sf_count_t>(count));
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
    bool seek(int64_t frame) override { return sf_seek(file_, frame, SEEK_SET) >= 0; }

  private:
    SNDFILE* file_;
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
    auto sound = std::make_unique<SndFile>(file);
    sound->rate = info.samplerate;
    sound->channels = info.channels;
    sound->frames = info.frames;
    return sound;
}

} // namespace tw::classic
