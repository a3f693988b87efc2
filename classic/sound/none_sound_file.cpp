// Builds without the sound decoders' libraries (the browser's): no file
// decodes, so every sound file is refused as not a sound.
#include "sound_file.h"

namespace tw::classic {

std::unique_ptr<SoundFile> open_sndfile(const std::string&) {
    return nullptr;
}

std::unique_ptr<SoundFile> open_mp3(const std::string&) {
    return nullptr;
}

} // namespace tw::classic
