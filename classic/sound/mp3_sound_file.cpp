// MP3 (and MPEG layers 1 and 2) through libmpg123.
#include <mpg123.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "sound_file.h"

namespace tw::classic {

namespace {

class Mp3File : public SoundFile {
  public:
    explicit Mp3File(mpg123_handle* handle) : handle_(handle) {}
    ~Mp3File() override { mpg123_delete(handle_); }
    size_t read(int16_t* out, size_t count) override {
        const size_t frame_bytes = sizeof(int16_t) * static_cast<size_t>(channels);
        size_t done = 0;
        for (;;) {
            const int result = mpg123_read(handle_, out, count * frame_bytes, &done);
            // A new format mid-stream is refused (the format is kept fixed).
            if (result == MPG123_OK || result == MPG123_DONE || done > 0) break;
            if (result != MPG123_NEW_FORMAT) return 0;
        }
        return done / frame_bytes;
    }
    bool seek(int64_t frame) override {
        return mpg123_seek(handle_, static_cast<off_t>(frame), SEEK_SET) >= 0;
    }

  private:
    mpg123_handle* handle_;
};

} // namespace

std::unique_ptr<SoundFile> open_mp3(const std::string& path) {
    static std::once_flag init;
    std::call_once(init, [] { mpg123_init(); });
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (handle == nullptr) return nullptr;
    // Quiet, and seeking by the bit rate's estimate rather than by reading
    // every frame before the place.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FUZZY, 0);
    // 16-bit samples at the file's own rate and channels, fixed for the
    // whole stream.
    mpg123_format_none(handle);
    for (long rate : {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000})
        mpg123_format(handle, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open(handle, path.c_str()) != MPG123_OK ||
        mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        channels < 1 || channels > 2) {
        mpg123_delete(handle);
        return nullptr;
    }
    mpg123_format_none(handle);
    mpg123_format(handle, rate, channels, encoding);
    auto sound = std::make_unique<Mp3File>(handle);
    sound->rate = static_cast<int>(rate);
    sound->channels = channels;
    // A damaged header may claim any length: none past what the file's
    // bytes can hold (an MPEG frame has at least 24 bytes for its at most
    // 1152 samples), so that seeking stays within the file.
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    const int64_t most = ec ? 0 : static_cast<int64_t>(bytes / 24 + 1) * 1152;
    const off_t length = mpg123_length(handle);
    sound->frames = length > 0 ? std::min<int64_t>(length, most) : 0;
    return sound;
}

} // namespace tw::classic
