// The shared ring of the browser's sound streams.
#include "os/sound_ring.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <thread>

namespace tw::os {

namespace {

// How long the worklet may leave `read` where it was, while frames wait,
// before the writer takes it for not playing.
constexpr int64_t kStallUs = 200000;
constexpr int64_t kWaitUs = 5000;

class RealClock : public SoundClock {
  public:
    int64_t now_us() override {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleep_us(int64_t us) override {
        std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
};

} // namespace

SoundClock& real_sound_clock() {
    static RealClock clock;
    return clock;
}

SoundRing::SoundRing(int rate, int channels, SoundClock& clock) : clock_(clock) {
    // About a tenth of a second, as short as a desktop server's buffer; a
    // power of two, so that positions stay in step when the counts wrap.
    int32_t frames = 256;
    while (frames * 2 <= rate / 10)
        frames *= 2;
    constexpr size_t head = sizeof(SoundRingHeader) / sizeof(int32_t);
    storage_ = std::make_unique<int32_t[]>(head + static_cast<size_t>(frames) * channels / 2);
    header_ = new (storage_.get()) SoundRingHeader;
    header_->frames = frames;
    header_->channels = channels;
    header_->rate = rate;
    header_->samples = sizeof(SoundRingHeader);
    samples_ = reinterpret_cast<int16_t*>(storage_.get() + head);
    seen_at_us_ = paced_at_us_ = clock_.now_us();
}

int32_t SoundRing::queued() const {
    return static_cast<int32_t>(static_cast<uint32_t>(header_->write.load()) -
                                static_cast<uint32_t>(header_->read.load()));
}

void SoundRing::pace() {
    const int64_t now = clock_.now_us();
    int32_t read = header_->read.load();
    if (read != seen_read_ || queued() == 0) {
        // The worklet plays (or there is nothing to play).
        seen_read_ = read;
        seen_at_us_ = paced_at_us_ = now;
        return;
    }
    if (now - seen_at_us_ < kStallUs) return;
    const int64_t due = (now - paced_at_us_) * header_->rate / 1000000;
    if (due <= 0) return;
    const int32_t step = static_cast<int32_t>(std::min<int64_t>(due, queued()));
    paced_at_us_ += step * 1000000 / header_->rate;
    if (header_->read.compare_exchange_strong(
            read, static_cast<int32_t>(static_cast<uint32_t>(read) + step)))
        seen_read_ = header_->read.load();
}

void SoundRing::write(const int16_t* samples, size_t frames) {
    const size_t channels = static_cast<size_t>(header_->channels);
    const uint32_t size = static_cast<uint32_t>(header_->frames);
    while (frames > 0) {
        pace();
        const size_t space = size - static_cast<uint32_t>(queued());
        if (space == 0) {
            clock_.sleep_us(kWaitUs);
            continue;
        }
        const uint32_t at = static_cast<uint32_t>(header_->write.load()) % size;
        const size_t n = std::min({frames, space, static_cast<size_t>(size - at)});
        std::memcpy(samples_ + at * channels, samples, n * channels * sizeof(int16_t));
        header_->write.store(
            static_cast<int32_t>(static_cast<uint32_t>(header_->write.load()) + n));
        samples += n * channels;
        frames -= n;
    }
}

void SoundRing::flush() {
    header_->read.store(header_->write.load());
}

void SoundRing::drain() {
    while (queued() > 0) {
        pace();
        clock_.sleep_us(kWaitUs);
    }
}

} // namespace tw::os
