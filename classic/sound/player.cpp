/*
 * Plays one sound file on a thread of its own, block by block, while calls from outside steer it
 * through state kept under mutex_. play, stop and seek go through halt, which raises session_ and
 * joins the old thread before the file is used anew. Pause and resume only change mode_, which the
 * thread notices between blocks. changed_ wakes both the paused thread and callers in wait.
 */
#include "player.h"

#include <algorithm>
#include <vector>

#include "sound_stream.h"

namespace tw::classic {

namespace {

constexpr int kBlockMs = 20;

} // namespace

Player::Player(std::unique_ptr<SoundFile> file) : file_(std::move(file)) {}

Player::~Player() {
    stop();
}

// 1500 ms at 44100 Hz gives 66150 frames. A time past the end, or one whose product would
// overflow, becomes the file's length.
int64_t Player::to_frames(int64_t ms) const {
    const int64_t f = ms > INT64_MAX / file_->rate ? INT64_MAX : ms * file_->rate / 1000;
    return std::clamp<int64_t>(f, 0, file_->frames);
}

// Called with the lock held and returns with it held, but lets go of it for the join: run needs
// mutex_ to see the new session and leave.
void Player::halt(std::unique_lock<std::mutex>& lock) {
    ++session_; // the running session, if any, ends
    changed_.notify_all();
    if (thread_.joinable()) {
        std::thread t = std::move(thread_);
        lock.unlock();
        t.join();
        lock.lock();
    }
}

void Player::play(int64_t from_ms, int64_t to_ms, bool repeat) {
    std::unique_lock lock(mutex_);
    int64_t first = from_ms >= 0 ? to_frames(from_ms) : position_;
    halt(lock);
    // Played on from the end, the file starts over.
    if (from_ms < 0 && first >= file_->frames) first = 0;
    const int64_t last = to_ms >= 0 ? to_frames(to_ms) : file_->frames;
    if (last <= first && file_->frames > 0) {
        position_ = first;
        return;
    }
    position_ = first;
    mode_ = Mode::Playing;
    const uint64_t session = session_;
    thread_ =
        std::thread([this, session, first, last, repeat] { run(session, first, last, repeat); });
}

void Player::run(uint64_t session, int64_t first, int64_t last, bool repeat) {
    std::unique_ptr<SoundStream> stream = open_sound_stream(file_->rate, file_->channels);
    const size_t block = static_cast<size_t>(std::max(1, file_->rate * kBlockMs / 1000));
    std::vector<int16_t> samples(block * static_cast<size_t>(file_->channels));
    bool ok = file_->seek(first);
    int64_t at = first;
    for (;;) {
        int volume;
        {
            std::unique_lock lock(mutex_);
            if (mode_ == Mode::Paused) stream->flush();
            changed_.wait(lock, [&] { return session_ != session || mode_ != Mode::Paused; });
            if (session_ != session) {
                stream->flush();
                return; // stop and seek set the mode
            }
            volume = volume_;
        }
        size_t n = 0;
        // With a frame count of 0 the length is unknown: whole blocks are then asked for until
        // read gives nothing.
        if (ok && (at < last || file_->frames == 0))
            n = file_->read(samples.data(), static_cast<size_t>(std::min<int64_t>(
                                                block, file_->frames ? last - at : block)));
        if (n == 0) {
            // at > first means this round played something; without that test an unreadable file
            // set to repeat could loop for good.
            if (repeat && at > first && file_->seek(first)) {
                at = first;
                continue;
            }
            break;
        }
        if (volume != 1000)
            for (size_t i = 0; i < n * static_cast<size_t>(file_->channels); ++i)
                samples[i] = static_cast<int16_t>(samples[i] * volume / 1000);
        if (!stream->write(samples.data(), n)) break;
        at += static_cast<int64_t>(n);
        std::lock_guard lock(mutex_);
        position_ = at;
    }
    stream->drain();
    std::lock_guard lock(mutex_);
    // A later session owns mode_, so a thread that has been replaced must leave it alone.
    if (session_ == session) mode_ = Mode::Stopped;
    changed_.notify_all();
}

void Player::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return mode_ == Mode::Stopped; });
}

void Player::pause() {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::Playing) mode_ = Mode::Paused;
    changed_.notify_all();
}

void Player::resume() {
    std::lock_guard lock(mutex_);
    if (mode_ == Mode::Paused) mode_ = Mode::Playing;
    changed_.notify_all();
}

void Player::stop() {
    std::unique_lock lock(mutex_);
    halt(lock);
    // Set here because run returns without touching mode_ when it finds its session ended.
    mode_ = Mode::Stopped;
    changed_.notify_all();
}

void Player::seek(int64_t ms) {
    std::unique_lock lock(mutex_);
    halt(lock);
    mode_ = Mode::Stopped;
    position_ = ms < 0 ? file_->frames : to_frames(ms);
    changed_.notify_all();
}

Player::Mode Player::mode() const {
    std::lock_guard lock(mutex_);
    return mode_;
}

int64_t Player::position_ms() const {
    std::lock_guard lock(mutex_);
    return position_ * 1000 / file_->rate;
}

int64_t Player::length_ms() const {
    return file_->frames * 1000 / file_->rate;
}

void Player::set_volume(int volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0, 1000);
}

int Player::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

} // namespace tw::classic
