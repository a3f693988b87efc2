// Sound streams of the classic layer: the sound server's (the ports
// layer's sound output, os/sound_output.h), or without one silence in real
// time, so that programs keep their timing, and one line on stderr says so.
#pragma once

#include "os/sound_output.h"

#include <memory>

namespace tw::classic {

using tw::os::SoundStream;

// A stream of `channels` (1..8) at `rate` frames a second; never null.
std::unique_ptr<SoundStream> open_sound_stream(int rate, int channels);

// Silence in real time: what a stream plays without a server.
std::unique_ptr<SoundStream> silent_stream(int rate, int channels);

// Says once on stderr that sounds are silent, and why.
void report_silence(const char* why);

} // namespace tw::classic
