// Picks the decoder of a sound file: MP3 by its name or its first bytes,
// libsndfile for the rest.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "dos_path.h"
#include "sound_file.h"

namespace tw::classic {

namespace {

bool looks_like_mp3(const std::string& path) {
    const std::string ext = std::filesystem::path(path).extension().string();
    if (ext.size() == 4 && (ext[1] | 0x20) == 'm' && (ext[2] | 0x20) == 'p' && ext[3] == '3')
        return true;
    unsigned char head[3] = {};
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // An ID3 tag, or an MPEG audio frame's sync word.
    return n == 3 &&
           (std::memcmp(head, "ID3", 3) == 0 || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0));
}

} // namespace

std::unique_ptr<SoundFile> open_sound_file(const std::string& name, SoundFileError* error) {
    const std::string path = system_path(name.c_str()); // "SOUNDS\\BOOM.WAV"
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = SoundFileError::Missing;
        return nullptr;
    }
    std::unique_ptr<SoundFile> sound = looks_like_mp3(path) ? open_mp3(path) : open_sndfile(path);
    *error = sound ? SoundFileError::None : SoundFileError::NotSound;
    return sound;
}

} // namespace tw::classic
