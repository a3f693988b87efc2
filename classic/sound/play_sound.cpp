// PlaySound and sndPlaySound: one sound file at a time, beside MCI's.
#include <cstdlib>
#include <memory>
#include <mutex>

#include "mmsystem.h"
#include "sound/player.h"

namespace {

struct PlaySoundSlot {
    std::mutex mutex;
    std::shared_ptr<tw::classic::Player> player;
    // Ends the sound, also for a PlaySound waiting on it in another thread.
    void stop() {
        if (player) player->stop();
        player.reset();
    }
};

PlaySoundSlot& play_sound_slot() {
    static PlaySoundSlot* s = [] {
        auto* created = new PlaySoundSlot;
        std::atexit([] {
            std::lock_guard lock(play_sound_slot().mutex);
            play_sound_slot().stop();
        });
        return created;
    }();
    return *s;
}

} // namespace

extern "C" {

BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound) {
    (void)hmod;
    PlaySoundSlot& slot = play_sound_slot();
    std::unique_lock lock(slot.mutex);
    const bool busy = slot.player && slot.player->mode() != tw::classic::Player::Mode::Stopped;
    if (pszSound == nullptr || (fdwSound & SND_PURGE)) {
        slot.stop();
        return TRUE;
    }
    if ((fdwSound & SND_NOSTOP) && busy) return FALSE;
    slot.stop();
    // Sounds in memory and the system's named sounds are not kept here.
    if (fdwSound & (SND_MEMORY | SND_ALIAS)) return FALSE;
    tw::classic::SoundFileError error;
    std::unique_ptr<tw::classic::SoundFile> file = tw::classic::open_sound_file(pszSound, &error);
    if (!file) return FALSE;
    slot.player = std::make_shared<tw::classic::Player>(std::move(file));
    const bool loop = (fdwSound & SND_LOOP) != 0;
    slot.player->play(0, -1, loop);
    if (fdwSound & (SND_ASYNC | SND_LOOP)) return TRUE;
    const std::shared_ptr<tw::classic::Player> player = slot.player;
    lock.unlock();
    player->wait(); // a purge from another thread meanwhile ends it
    return TRUE;
}

BOOL sndPlaySoundA(LPCSTR pszSound, UINT fuSound) {
    return PlaySoundA(pszSound, nullptr,
                      fuSound & (SND_ASYNC | SND_LOOP | SND_NOSTOP | SND_NODEFAULT));
}

} // extern "C"
