// Systems or builds without a sound server.
#include "os/sound_output.h"

namespace tw::os {

std::unique_ptr<SoundStream> open_sound_output(int, int, std::string* why) {
    *why = "this build has no sound server support";
    return nullptr;
}

} // namespace tw::os
