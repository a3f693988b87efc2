// sound/nosound, Beep and PlaySound through the sound server (PulseAudio or
// PipeWire); silent when there is none.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "dos.h"
#include "wav_file.h"
#include "windows.h"

namespace {

constexpr int kToneRate = 44100;

// A playback stream, closed with the object; null when no server answers.
class Stream {
  public:
    Stream(pa_sample_format_t format, int rate, int channels) {
        const pa_sample_spec spec = {format, static_cast<uint32_t>(rate),
                                     static_cast<uint8_t>(channels)};
        // A short buffer, so that stopping is heard at once.
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        // The target is 60 ms of sound: 2646 frames of two bytes, 5292 bytes, for mono 16-bit at
        // 44100 Hz. The fields set to -1 leave the choice to the server.
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(60000, &spec));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        stream_ = pa_simple_new(nullptr, "Tarnwick", PA_STREAM_PLAYBACK, nullptr, "sound", &spec,
                                nullptr, &attr, nullptr);
    }
    ~Stream() {
        if (stream_ != nullptr) pa_simple_free(stream_);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool open() const { return stream_ != nullptr; }
    // Blocks while the server's buffer is full, and that wait is what paces the playing loops
    // below. False means that there is no stream or that it failed.
    bool write(const void* data, size_t bytes) {
        return stream_ != nullptr && pa_simple_write(stream_, data, bytes, nullptr) == 0;
    }
    void drain() {
        if (stream_ != nullptr) pa_simple_drain(stream_, nullptr);
    }
    // Throws away what is buffered but not yet heard, where drain waits until it has been played.
    void flush() {
        if (stream_ != nullptr) pa_simple_flush(stream_, nullptr);
    }

  private:
    pa_simple* stream_ = nullptr;
};

// A square wave, as the PC speaker makes it, with its phase kept between
// blocks.
class SquareWave {
  public:
    explicit SquareWave(unsigned hz) : hz_(hz) {}
    void fill(std::vector<int16_t>& block) {
        for (int16_t& s : block) {
            s = phase_ < 0.5 ? 6000 : -6000;
            // The phase is the fraction of a cycle already passed. At 441 Hz each sample adds
            // 0.01, so about 50 samples are high and 50 low; dropping the whole part keeps it
            // below 1.
            phase_ += static_cast<double>(hz_) / kToneRate;
            phase_ -= std::floor(phase_);
        }
    }

  private:
    unsigned hz_;
    double phase_ = 0;
};

// One sound at a time on a thread of its own.
class Voice {
  public:
    using Job = std::function<void(const std::atomic<bool>& stop)>;
    void start(Job job) {
        std::lock_guard lock(mutex_);
        // The old thread must be joined before stop_ is cleared, or it could miss the request and
        // play on. busy_ is set before the new thread exists, so that a caller asking at once sees
        // the sound.
        halt_locked();
        stop_ = false;
        busy_ = true;
        thread_ = std::thread([this, job = std::move(job)] {
            job(stop_);
            busy_ = false;
        });
    }
    void halt() {
        std::lock_guard lock(mutex_);
        halt_locked();
    }
    bool busy() const { return busy_; }

  private:
    // Needs mutex_ held. The thread itself uses only the two atomics and its job, so joining it
    // under the lock does not deadlock; the wait lasts until the job next looks at stop.
    void halt_locked() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> busy_{false};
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
            // A thread that has ended is still joinable, and assigning over a joinable std::thread
            // ends the program. The wait is short, as running_ is false only once play is
            // returning.
            if (thread_.joinable()) thread_.join();
            running_ = true;
            thread_ = std::thread([this] { play(); });
        }
    }
    // The lock is given up before the join because play takes it for every block and could
    // otherwise never see quit_.
    void quit() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        if (thread_.joinable()) thread_.join();
    }

  private:
    void play() {
        Stream stream(PA_SAMPLE_S16LE, kToneRate, 1);
        std::vector<int16_t> block(kToneRate / 100); // 10 ms
        unsigned playing = 0;
        SquareWave wave(0);
        int silent_blocks = 0;
        for (;;) {
            unsigned hz;
            {
                std::lock_guard lock(mutex_);
                hz = hz_;
                // 200 silent blocks of 10 ms close the stream after about two seconds. running_ is
                // cleared under the same lock as the decision, so a concurrent set is either seen
                // here or starts a new thread.
                if (quit_ || !stream.open() || (hz == 0 && silent_blocks >= 200)) {
                    running_ = false;
                    return;
                }
            }
            // Only a change of pitch starts a new wave; repeating the same pitch keeps the phase
            // and so makes no click.
            if (hz != playing) {
                if (hz == 0) stream.flush(); // silence at once
                wave = SquareWave(hz);
                playing = hz;
            }
            if (hz == 0) {
                std::fill(block.begin(), block.end(), 0);
                // Silence is written as blocks of zeros, which keeps the stream going for the next
                // note and times the wait before closing.
                ++silent_blocks;
            } else {
                wave.fill(block);
                silent_blocks = 0;
            }
            if (!stream.write(block.data(), block.size() * sizeof(int16_t))) {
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

struct Voices {
    Speaker speaker;
    Voice wave;
};

Voices& voices() {
    // Never deleted, since destroying a joinable std::thread at exit would end the program
    // abnormally. The exit handler stops both threads instead.
    static Voices* v = [] {
        auto* created = new Voices;
        std::atexit([] {
            voices().speaker.quit();
            voices().wave.halt();
        });
        return created;
    }();
    return *v;
}

// Plays `ms` milliseconds of the tone (forever when negative) until `stop`;
// false when no server answers.
bool play_tone(unsigned hz, long ms, const std::atomic<bool>* stop) {
    Stream stream(PA_SAMPLE_S16LE, kToneRate, 1);
    if (!stream.open()) return false;
    SquareWave wave(hz);
    std::vector<int16_t> block(kToneRate / 100); // 10 ms
    for (long done = 0; ms < 0 || done < ms; done += 10) {
        if (stop != nullptr && *stop) {
            stream.flush();
            return true;
        }
        // The last block is cut to the time left: for 25 ms, two blocks of 441 samples and then
        // 44100 * 5 / 1000 = 220.
        if (ms >= 0 && ms - done < 10)
            block.resize(static_cast<size_t>(kToneRate * (ms - done) / 1000));
        wave.fill(block);
        if (!stream.write(block.data(), block.size() * sizeof(int16_t))) return true;
    }
    stream.drain();
    return true;
}

void play_wav(const tw::classic::WavSound& sound, bool loop, const std::atomic<bool>* stop) {
    Stream stream(sound.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, sound.rate, sound.channels);
    if (!stream.open()) return;
    const size_t frame = static_cast<size_t>(sound.channels) * (sound.bits / 8);
    // About 10 ms in whole frames: 16-bit stereo at 44100 Hz gives 4 * 441 = 1764 bytes. At least
    // one frame is taken, so that the loop advances at rates below 100.
    const size_t block = frame * static_cast<size_t>(sound.rate / 100 > 0 ? sound.rate / 100 : 1);
    do {
        for (size_t at = 0; at < sound.samples.size(); at += block) {
            if (stop != nullptr && *stop) {
                stream.flush();
                return;
            }
            const size_t n = std::min(block, sound.samples.size() - at);
            if (!stream.write(sound.samples.data() + at, n)) return;
        }
    } while (loop && sound.samples.size() > 0);
    // Reached when the samples have run out; an empty sound leaves the loop even when looping is
    // asked for, instead of spinning.
    stream.drain();
}

} // namespace

extern "C" {

void sound(unsigned hz) {
    voices().speaker.set(hz);
}

void nosound(void) {
    voices().speaker.set(0);
}

BOOL Beep(DWORD dwFreq, DWORD dwDuration) {
    if (dwFreq < 37 || dwFreq > 32767) return FALSE;
    // The duration is capped at ten minutes. Without a sound server the call still takes that
    // long, so a program's timing stays the same.
    const long ms = dwDuration > 600000 ? 600000 : static_cast<long>(dwDuration);
    if (!play_tone(dwFreq, ms, nullptr)) Sleep(static_cast<DWORD>(ms));
    return TRUE;
}

BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound) {
    (void)hmod;
    Voices& v = voices();
    if (pszSound == nullptr || (fdwSound & SND_PURGE)) {
        v.wave.halt();
        return TRUE;
    }
    // Tested before the file is read, so a refused call leaves the current sound playing. A file
    // that cannot be read, by contrast, still stops it below.
    if ((fdwSound & SND_NOSTOP) && v.wave.busy()) return FALSE;
    std::optional<tw::classic::WavSound> sound = tw::classic::read_wav(pszSound);
    v.wave.halt();
    if (!sound) return FALSE;
    const bool loop = (fdwSound & SND_LOOP) != 0;
    // SND_LOOP alone also goes to the thread, as an endless sound played here would never return.
    // The job owns the samples because it outlives this call.
    if (fdwSound & (SND_ASYNC | SND_LOOP)) {
        v.wave.start([s = std::move(*sound), loop](const std::atomic<bool>& stop) {
            play_wav(s, loop, &stop);
        });
        return TRUE;
    }
    play_wav(*sound, false, nullptr);
    return TRUE;
}

} // extern "C"
