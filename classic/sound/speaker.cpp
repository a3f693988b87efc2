// The PC speaker (sound and nosound) and Beep: square waves through the
// sound server.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "dos.h"
#include "sound/sound_stream.h"
#include "windows.h"

namespace {

constexpr int kToneRate = 44100;

// A square wave, as the PC speaker makes it, with its phase kept between
// blocks.
class SquareWave {
  public:
    explicit SquareWave(unsigned hz) : hz_(hz) {}
    void fill(std::vector<int16_t>& block) {
        for (int16_t& s : block) {
            s = phase_ < 0.5 ? 6000 : -6000;
            phase_ += static_cast<double>(hz_) / kToneRate;
            phase_ -= std::floor(phase_);
        }
    }

  private:
    unsigned hz_;
    double phase_ = 0;
};

// The PC speaker: one stream kept open while notes follow each other, so a
// tune of sound/delay/nosound plays without gaps; closed after a while of
// silence.
class Speaker {
  public:
    void set(unsigned hz) {
        std::lock_guard lock(mutex_);
        hz_ = hz;
        if (hz != 0 && !running_) {
            if (thread_.joinable()) thread_.join();
            running_ = true;
            thread_ = std::thread([this] { play(); });
        }
    }
    void quit() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        if (thread_.joinable()) thread_.join();
    }

  private:
    void play() {
        std::unique_ptr<tw::classic::SoundStream> stream =
            tw::classic::open_sound_stream(kToneRate, 1);
        std::vector<int16_t> block(kToneRate / 100); // 10 ms
        unsigned playing = 0;
        SquareWave wave(0);
        int silent_blocks = 0;
        for (;;) {
            unsigned hz;
            {
                std::lock_guard lock(mutex_);
                hz = hz_;
                if (quit_ || (hz == 0 && silent_blocks >= 200)) {
                    running_ = false;
                    return;
                }
            }
            if (hz != playing) {
                if (hz == 0) stream->flush(); // silence at once
                wave = SquareWave(hz);
                playing = hz;
            }
            if (hz == 0) {
                std::fill(block.begin(), block.end(), 0);
                ++silent_blocks;
            } else {
                wave.fill(block);
                silent_blocks = 0;
            }
            if (!stream->write(block.data(), block.size())) {
                std::lock_guard lock(mutex_);
                running_ = false;
                return;
            }
        }
    }

    std::mutex mutex_;
    std::thread thread_;
    unsigned hz_ = 0;
    bool running_ = false;
    bool quit_ = false;
};

Speaker& speaker() {
    static Speaker* s = [] {
        auto* created = new Speaker;
        std::atexit([] { speaker().quit(); });
        return created;
    }();
    return *s;
}

// Plays `ms` milliseconds of the tone and waits until it has played.
void play_tone(unsigned hz, long ms) {
    std::unique_ptr<tw::classic::SoundStream> stream = tw::classic::open_sound_stream(kToneRate, 1);
    SquareWave wave(hz);
    std::vector<int16_t> block(kToneRate / 100); // 10 ms
    for (long done = 0; done < ms; done += 10) {
        if (ms - done < 10) block.resize(static_cast<size_t>(kToneRate * (ms - done) / 1000));
        wave.fill(block);
        if (!stream->write(block.data(), block.size())) return;
    }
    stream->drain();
}

} // namespace

extern "C" {

void sound(unsigned hz) {
    speaker().set(hz);
}

void nosound(void) {
    speaker().set(0);
}

BOOL Beep(DWORD dwFreq, DWORD dwDuration) {
    if (dwFreq < 37 || dwFreq > 32767) return FALSE;
    play_tone(dwFreq, dwDuration > 600000 ? 600000 : static_cast<long>(dwDuration));
    return TRUE;
}

BOOL MessageBeep(UINT) {
    speaker().set(880);
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        speaker().set(0);
    }).detach();
    return TRUE;
}

} // extern "C"
