// The sound server's stream, or silence when there is none.
#include "sound_stream.h"

#include <string>

namespace tw::classic {

std::unique_ptr<SoundStream> open_sound_stream(int rate, int channels) {
    std::string why;
    if (std::unique_ptr<SoundStream> s = tw::os::open_sound_output(rate, channels, &why)) return s;
    if (!why.empty()) report_silence(why.c_str());
    return silent_stream(rate, channels);
}

} // namespace tw::classic
