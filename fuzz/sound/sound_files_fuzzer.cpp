// Sound files from outside, as PlaySound and mciSendString open them: the
// WAV (libsndfile) and MP3 (libmpg123) decoders read each input whole, seek
// into it and read again. None may crash, leak or take long.
//
// Input: one byte picking the decoder (even: libsndfile, odd: MP3), then the
// file's bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/sound_file.h"

namespace {

// The input as a file in memory, named through /proc.
class MemoryFile {
  public:
    MemoryFile(const uint8_t* data, size_t size) : fd_(memfd_create("sound", 0)) {
        if (fd_ >= 0 && write(fd_, data, size) != static_cast<ssize_t>(size)) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~MemoryFile() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    int fd_;
};

// Reads at most `limit` frames; the decoders must end on their own before.
void read_all(tw::classic::SoundFile& sound, size_t limit) {
    std::vector<int16_t> block(1024 * static_cast<size_t>(sound.channels));
    for (size_t done = 0; done < limit;) {
        const size_t n = sound.read(block.data(), 1024);
        if (n == 0 || n > 1024) return;
        done += n;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const MemoryFile file(data + 1, size - 1);
    if (!file.ok()) return 0;
    auto sound =
        data[0] % 2 ? tw::classic::open_mp3(file.path()) : tw::classic::open_sndfile(file.path());
    if (!sound) return 0;
    if (sound->rate < 1 || sound->channels < 1 || sound->channels > 8) __builtin_trap();
    read_all(*sound, 1u << 22);
    if (sound->seek(sound->frames / 2)) read_all(*sound, 1u << 22);
    return 0;
}
