// Builds without libmpg123 (the browser's): MP3 files are refused as not a
// sound.
#include "sound_file.h"

namespace tw::classic {

std::unique_ptr<SoundFile> open_mp3(const std::string&) {
    return nullptr;
}

} // namespace tw::classic
