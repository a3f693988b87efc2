// One sound file played on a thread of its own: the MCI device's and
// PlaySound's playback, with positions in milliseconds.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "sound_file.h"

namespace tw::classic {

class Player {
  public:
    explicit Player(std::unique_ptr<SoundFile> file);
    ~Player(); // stops
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    enum class Mode { Stopped, Playing, Paused };

    // Plays from `from_ms` (the current position when negative; the start
    // when that is the end) to `to_ms` (the end when negative), again and
    // again while `repeat`.
    void play(int64_t from_ms, int64_t to_ms, bool repeat);
    // Waits until the sound has ended or was stopped.
    void wait();
    void pause();
    void resume();
    void stop();
    // Stops and goes to `ms` (clamped to the length).
    void seek(int64_t ms);

    Mode mode() const;
    int64_t position_ms() const;
    int64_t length_ms() const;
    // 0 .. 1000, MCI's scale.
    void set_volume(int volume);
    int volume() const;

  private:
    void run(uint64_t session, int64_t first, int64_t last, bool repeat);
    void halt(std::unique_lock<std::mutex>& lock);
    int64_t to_frames(int64_t ms) const;

    std::unique_ptr<SoundFile> file_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread thread_;
    Mode mode_ = Mode::Stopped;
    uint64_t session_ = 0; // a play's run ends when it changes
    int64_t position_ = 0; // frames
    int volume_ = 1000;
};

} // namespace tw::classic
