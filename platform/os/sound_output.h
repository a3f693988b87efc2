// The sound server: a stream of 16-bit frames to play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tw::os {

class SoundStream {
  public:
    virtual ~SoundStream() = default;
    // Plays `frames` interleaved frames; waits while the server's buffer
    // is full. False when the stream broke.
    virtual bool write(const int16_t* samples, size_t frames) = 0;
    // Drops what is buffered, so that stopping is heard at once.
    virtual void flush() = 0;
    // Waits until what is buffered has played.
    virtual void drain() = 0;
};

// A stream of `channels` (1..8) at `rate` frames a second on the server;
// null when it cannot play: `why` says so when there is no server, and
// stays empty when only this format is refused.
std::unique_ptr<SoundStream> open_sound_output(int rate, int channels, std::string* why);

} // namespace tw::os
