// mciSendString: the MCI command strings of Windows-era programs, on devices
// that play sound files (see mmsystem.h).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "mci_command.h"
#include "mmsystem.h"
#include "player.h"

namespace tw::classic {

namespace {

// An open sound file. Commands hold it by shared_ptr, so one closed by another thread lives on
// until the last command using it returns.
struct Device {
    int id = 0;
    std::unique_ptr<Player> player;
};

// The open devices by their lower-case names; kept to the end of the
// process, and stopped when it exits.
struct Devices {
    // Guards by_name and last_id. Not held while a player is stopped, as that may wait for its
    // thread.
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Device>> by_name;
    int last_id = 0;
};

// Created on first use and never deleted, so threads still running at exit find a live mutex. The
// exit handler swaps the map out under the lock and stops the players after releasing it, as a
// stop may have to join a playing thread.
Devices& devices() {
    static Devices* d = [] {
        auto* created = new Devices;
        std::atexit([] {
            std::map<std::string, std::shared_ptr<Device>> open;
            {
                std::lock_guard lock(devices().mutex);
                open.swap(devices().by_name);
            }
            for (auto& entry : open)
                entry.second->player->stop();
        });
        return created;
    }();
    return *d;
}

// The cast to unsigned char is needed because tolower is undefined for most negative values, which
// a plain char above 0x7F may have.
std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A count of milliseconds; false when the word is none.
bool parse_ms(const std::string& word, int64_t* ms) {
    // The whole word must be a number: "12x" stops before its end, an empty word or one beyond 64
    // bits sets ec, and "-5" parses but fails the sign test. `ms` may have been written even then.
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, *ms);
    return result.ec == std::errc() && result.ptr == end && *ms >= 0;
}

// Gives a command's text back to the caller. A caller without a buffer still succeeds; one whose
// buffer is too small gets an empty string and an error, not a cut text.
MCIERROR answer(const std::string& text, LPSTR out, UINT size) {
    if (out == nullptr || size == 0) return 0;
    // The terminating zero counts: "stopped" needs a size of 8.
    if (text.size() + 1 > size) {
        out[0] = '\0';
        return MCIERR_PARAM_OVERFLOW;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 0;
}

std::shared_ptr<Device> find(const std::string& name) {
    std::lock_guard lock(devices().mutex);
    const auto it = devices().by_name.find(lower(name));
    return it == devices().by_name.end() ? nullptr : it->second;
}

// Opens `element` as `alias`; the new device, or null with an error.
std::shared_ptr<Device> open_device(std::string element, const std::string& alias,
                                    MCIERROR* error) {
    // "waveaudio!file.wav" names the device type before the file.
    const size_t bang = element.find('!');
    if (bang != std::string::npos) element = element.substr(bang + 1);
    {
        // A taken name fails here before the file is opened. The lock is dropped for the opening
        // itself, which is why emplace has to test again below.
        std::lock_guard lock(devices().mutex);
        if (devices().by_name.count(lower(alias))) {
            *error = alias == element ? MCIERR_DEVICE_OPEN : MCIERR_DUPLICATE_ALIAS;
            return nullptr;
        }
    }
    SoundFileError why = SoundFileError::None;
    std::unique_ptr<SoundFile> file = open_sound_file(element, &why);
    if (!file) {
        *error = why == SoundFileError::Missing ? MCIERR_FILE_NOT_FOUND : MCIERR_INVALID_FILE;
        return nullptr;
    }
    auto device = std::make_shared<Device>();
    device->player = std::make_unique<Player>(std::move(file));
    std::lock_guard lock(devices().mutex);
    if (!devices().by_name.emplace(lower(alias), device).second) {
        *error = MCIERR_DUPLICATE_ALIAS; // opened by another thread meanwhile
        return nullptr;
    }
    // Numbered only after the insertion succeeded, and still under the lock, so no other thread
    // can find the device without its id.
    device->id = ++devices().last_id;
    *error = 0;
    return device;
}

MCIERROR open_command(const std::vector<std::string>& w, LPSTR out, UINT size) {
    if (w.size() < 2) return MCIERR_MISSING_DEVICE_NAME;
    std::string alias = w[1];
    for (size_t i = 2; i < w.size(); ++i) {
        const std::string k = lower(w[i]);
        if (k == "alias" || k == "type") {
            if (i + 1 >= w.size()) return MCIERR_MISSING_STRING_ARGUMENT;
            if (k == "alias") alias = w[i + 1];
            ++i;
        } else if (k != "shareable" && k != "wait" && k != "notify") {
            return MCIERR_UNRECOGNIZED_KEYWORD;
        }
    }
    if (lower(w[1]) == "new") return MCIERR_UNSUPPORTED_FUNCTION;
    MCIERROR error = 0;
    const std::shared_ptr<Device> device = open_device(w[1], alias, &error);
    if (!device) return error;
    return answer(std::to_string(device->id), out, size);
}

MCIERROR play_command(Device& d, const std::vector<std::string>& w) {
    // -1 stands for not given: Player::play then goes on from the present position, or runs to the
    // end of the file.
    int64_t from = -1, to = -1;
    bool repeat = false, wait = false;
    for (size_t i = 2; i < w.size(); ++i) {
        const std::string k = lower(w[i]);
        if (k == "from" || k == "to") {
            if (i + 1 >= w.size()) return MCIERR_MISSING_PARAMETER;
            int64_t ms = 0;
            if (!parse_ms(w[i + 1], &ms)) return MCIERR_BAD_INTEGER;
            if (ms > d.player->length_ms()) return MCIERR_OUTOFRANGE;
            (k == "from" ? from : to) = ms;
            ++i;
        } else if (k == "repeat") {
            repeat = true;
        } else if (k == "wait") {
            wait = true;
        } else if (k != "notify" && k != "fullscreen" && k != "window") {
            return MCIERR_UNRECOGNIZED_KEYWORD;
        }
    }
    if (from >= 0 && to >= 0 && to < from) return MCIERR_OUTOFRANGE;
    d.player->play(from, to, repeat);
    // A repeating sound has no end of its own, so waiting for it could block the caller until
    // another thread stopped it.
    if (wait && !repeat) d.player->wait();
    return 0;
}

MCIERROR status_command(Device& d, const std::vector<std::string>& w, LPSTR out, UINT size) {
    if (w.size() < 3) return MCIERR_MISSING_PARAMETER;
    std::string item = lower(w[2]);
    // Joins the remaining words so that items of two words can be compared whole: "status x time
    // format wait" gives "time format".
    for (size_t i = 3; i < w.size(); ++i) {
        const std::string k = lower(w[i]);
        if (k != "wait" && k != "notify") item += " " + k;
    }
    if (item == "mode") {
        // Indexed by the value of Player::mode(), so the order must follow that enum.
        static const char* const modes[] = {"stopped", "playing", "paused"};
        return answer(modes[static_cast<int>(d.player->mode())], out, size);
    }
    if (item == "length") return answer(std::to_string(d.player->length_ms()), out, size);
    if (item == "position") return answer(std::to_string(d.player->position_ms()), out, size);
    if (item == "ready" || item == "media present") return answer("true", out, size);
    if (item == "volume") return answer(std::to_string(d.player->volume()), out, size);
    if (item == "time format") return answer("milliseconds", out, size);
    return MCIERR_UNRECOGNIZED_KEYWORD;
}

MCIERROR set_command(const std::vector<std::string>& w) {
    if (w.size() < 3) return MCIERR_MISSING_PARAMETER;
    const std::string k = lower(w[2]);
    // Needs all five words, as in "set x time format ms". Nothing is stored, because positions and
    // lengths are in milliseconds throughout.
    if (k == "time" && w.size() >= 5 && lower(w[3]) == "format") {
        const std::string f = lower(w[4]);
        return f == "milliseconds" || f == "ms" ? 0 : MCIERR_BAD_TIME_FORMAT;
    }
    if (k == "audio") return 0; // channels on and off: all stay on
    return MCIERR_UNSUPPORTED_FUNCTION;
}

MCIERROR setaudio_command(Device& d, const std::vector<std::string>& w) {
    if (w.size() < 3) return MCIERR_MISSING_PARAMETER;
    if (lower(w[2]) != "volume") return MCIERR_UNSUPPORTED_FUNCTION;
    size_t i = 3;
    if (i < w.size() && lower(w[i]) == "to") ++i;
    int64_t volume = 0;
    if (i >= w.size()) return MCIERR_MISSING_PARAMETER;
    if (!parse_ms(w[i], &volume)) return MCIERR_BAD_INTEGER;
    // Volume runs from 0 to 1000, where 1000 leaves the samples unchanged.
    if (volume > 1000) return MCIERR_OUTOFRANGE;
    d.player->set_volume(static_cast<int>(volume));
    return 0;
}

MCIERROR seek_command(Device& d, const std::vector<std::string>& w) {
    if (w.size() < 3) return MCIERR_MISSING_PARAMETER;
    const std::string k = lower(w[2]);
    if (k == "to" && w.size() >= 4) {
        const std::string where = lower(w[3]);
        int64_t ms = 0;
        if (where == "start")
            ms = 0;
        else if (where == "end")
            ms = -1;
        else if (!parse_ms(where, &ms))
            return MCIERR_BAD_INTEGER;
        // The -1 for the end passes this test, and Player::seek turns any negative value into the
        // end.
        if (ms > d.player->length_ms()) return MCIERR_OUTOFRANGE;
        d.player->seek(ms);
        return 0;
    }
    if (k == "to") return MCIERR_MISSING_PARAMETER;
    return MCIERR_UNRECOGNIZED_KEYWORD;
}

// Takes the devices out of the map first, so no new command can find them, then stops them with
// the lock released. Closing "all" succeeds even when nothing is open, while an unknown name is an
// error.
MCIERROR close_command(const std::string& name) {
    std::vector<std::shared_ptr<Device>> closed;
    {
        std::lock_guard lock(devices().mutex);
        auto& open = devices().by_name;
        if (lower(name) == "all") {
            for (auto& entry : open)
                closed.push_back(entry.second);
            open.clear();
        } else {
            const auto it = open.find(lower(name));
            if (it == open.end()) return MCIERR_INVALID_DEVICE_NAME;
            closed.push_back(it->second);
            open.erase(it);
        }
    }
    for (auto& d : closed)
        d->player->stop();
    return 0;
}

// Checks the quotes, then the verb, then the device name, then the device itself. open, close and
// sysinfo branch off before the lookup, since they need no open device or work on the map
// themselves.
MCIERROR run_command(const std::string& command, LPSTR out, UINT size) {
    std::vector<std::string> w;
    if (!split_mci_command(command, &w)) return MCIERR_NO_CLOSING_QUOTE;
    if (w.empty()) return MCIERR_MISSING_COMMAND_STRING;
    const std::string verb = lower(w[0]);
    if (verb == "open") return open_command(w, out, size);
    // Verbs that are known but not served are listed too: "record x" on an open device reaches
    // MCIERR_UNSUPPORTED_FUNCTION at the end, whereas "foo x" is refused at once as unrecognized.
    static const char* const verbs[] = {"play",   "stop",       "pause", "resume",   "close",
                                        "seek",   "status",     "set",   "setaudio", "sysinfo",
                                        "cue",    "capability", "info",  "record",   "save",
                                        "window", "put",        "where", "load",     "signal"};
    if (std::none_of(std::begin(verbs), std::end(verbs), [&](const char* v) { return verb == v; }))
        return MCIERR_UNRECOGNIZED_COMMAND;
    if (w.size() < 2) return MCIERR_MISSING_DEVICE_NAME;
    if (verb == "close") return close_command(w[1]);
    if (verb == "sysinfo") {
        std::lock_guard lock(devices().mutex);
        return answer(std::to_string(devices().by_name.size()), out, size);
    }
    if (lower(w[1]) == "all") {
        if (verb != "stop" && verb != "pause" && verb != "resume") return MCIERR_CANNOT_USE_ALL;
        // Copied so that the players are stopped without the lock; the shared pointers keep them
        // alive if one is closed meanwhile.
        std::vector<std::shared_ptr<Device>> all;
        {
            std::lock_guard lock(devices().mutex);
            for (auto& entry : devices().by_name)
                all.push_back(entry.second);
        }
        for (auto& d : all)
            verb == "stop"    ? d->player->stop()
            : verb == "pause" ? d->player->pause()
                              : d->player->resume();
        return 0;
    }
    std::shared_ptr<Device> d = find(w[1]);
    if (!d && verb == "play") {
        // A file played without open: opened under its own name.
        MCIERROR error = 0;
        d = open_device(w[1], w[1], &error);
        // A word that is neither an open name nor a file ends as MCIERR_INVALID_DEVICE_NAME; a
        // file that cannot be decoded keeps its own error. A device opened this way stays open
        // until it is closed.
        if (!d && error != MCIERR_FILE_NOT_FOUND) return error;
    }
    if (!d) return MCIERR_INVALID_DEVICE_NAME;
    if (verb == "play") return play_command(*d, w);
    // These three verbs take no options of their own; verbs that do have them read them in their
    // own functions.
    for (size_t i = 2; i < w.size() && (verb == "stop" || verb == "pause" || verb == "resume");
         ++i) {
        const std::string k = lower(w[i]);
        if (k != "wait" && k != "notify") return MCIERR_UNRECOGNIZED_KEYWORD;
    }
    if (verb == "stop") return d->player->stop(), 0;
    if (verb == "pause") return d->player->pause(), 0;
    if (verb == "resume") return d->player->resume(), 0;
    if (verb == "seek") return seek_command(*d, w);
    if (verb == "status") return status_command(*d, w, out, size);
    if (verb == "set") return set_command(w);
    if (verb == "setaudio") return setaudio_command(*d, w);
    return MCIERR_UNSUPPORTED_FUNCTION;
}

} // namespace

} // namespace tw::classic

extern "C" MCIERROR mciSendStringA(LPCSTR lpstrCommand, LPSTR lpstrReturnString, UINT uReturnLength,
                                   HWND hwndCallback) {
    (void)hwndCallback;
    // Cleared first, so that a command that fails or has no answer leaves an empty string and not
    // the caller's old bytes. A notify in the command is accepted, but hwndCallback gets no
    // message.
    if (lpstrReturnString != nullptr && uReturnLength > 0) lpstrReturnString[0] = '\0';
    if (lpstrCommand == nullptr) return MCIERR_MISSING_COMMAND_STRING;
    return tw::classic::run_command(lpstrCommand, lpstrReturnString, uReturnLength);
}
