// Sound files decoded as they play: WAV and the other kinds libsndfile
// reads (sndfile_sound_file.cpp), MP3 through libmpg123 (mp3_sound_file.cpp);
// without those libraries WAV alone (wav_sound_file.cpp).
// Decoding goes a block at a time, so a file of any size takes the same
// memory, and damaged data ends the sound rather than the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tw::classic {

class SoundFile {
  public:
    virtual ~SoundFile() = default;
    int rate = 0;       // frames a second
    int channels = 0;   // 1..8
    int64_t frames = 0; // the length, in frames (an estimate for some MP3s)
    // Up to `count` frames of interleaved 16-bit samples into `out`; 0 at
    // the end (or where the data is damaged beyond repair).
    virtual size_t read(int16_t* out, size_t count) = 0;
    // Goes to frame `frame` (0 .. frames); false when it cannot.
    virtual bool seek(int64_t frame) = 0;
};

enum class SoundFileError { None, Missing, NotSound };

// The file `name` names (a DOS name too), or null with the reason in `error`.
std::unique_ptr<SoundFile> open_sound_file(const std::string& name, SoundFileError* error);

// The two decoders, for open_sound_file and the fuzz targets.
std::unique_ptr<SoundFile> open_sndfile(const std::string& path);
std::unique_ptr<SoundFile> open_mp3(const std::string& path);

} // namespace tw::classic
