// The sound server: a stream of 16-bit frames to play. The form of this
// build (pulse_sound_output.cpp: PulseAudio or PipeWire; none_...: none)
// opens it; without a server the stream plays silence in real time, so
// that programs keep their timing, and one line on stderr says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tw::classic {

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

// A stream of `channels` (1..8) at `rate` frames a second; never null.
std::unique_ptr<SoundStream> open_sound_stream(int rate, int channels);

// Silence in real time: what a stream plays without a server.
std::unique_ptr<SoundStream> silent_stream(int rate, int channels);

// Says once on stderr that sounds are silent, and why.
void report_silence(const char* why);

} // namespace tw::classic
