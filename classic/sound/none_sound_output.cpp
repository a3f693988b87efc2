// Builds without a sound server library: every sound is silent.
#include "sound_output.h"

namespace tw::classic {

std::unique_ptr<SoundStream> open_sound_stream(int rate, int channels) {
    report_silence("this build has no sound server support");
    return silent_stream(rate, channels);
}

} // namespace tw::classic
