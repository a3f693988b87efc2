// The frames a stream has written and the page's audio worklet has not yet
// played (web_sound_output.cpp, web_sound_output.js): a ring in memory both
// share. The writer owns `write`, the worklet moves `read` with a
// compare-and-swap (a flush moves it too). While nothing plays the ring (no
// click on the page yet, or the page's audio stalled), the writer moves
// `read` itself at the pace of its clock, so programs keep their timing.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tw::os {

class SoundClock {
  public:
    virtual ~SoundClock() = default;
    virtual int64_t now_us() = 0;
    virtual void sleep_us(int64_t us) = 0;
};

// The steady clock and real sleeps.
SoundClock& real_sound_clock();

// The layout the worklet reads: int32 fields, then the samples.
struct SoundRingHeader {
    std::atomic<int32_t> write{0}; // frames written, modulo 2^32
    std::atomic<int32_t> read{0};  // frames played or dropped
    std::atomic<int32_t> heard{0}; // frames of sound the worklet played
    int32_t frames = 0;            // the ring's size in frames
    int32_t channels = 0;
    int32_t rate = 0;
    int32_t samples = 0; // where the int16 samples start, in bytes from here
};
static_assert(sizeof(SoundRingHeader) == 28);

class SoundRing {
  public:
    SoundRing(int rate, int channels, SoundClock& clock);
    SoundRingHeader& header() { return *header_; }
    int rate() const { return header_->rate; }
    int channels() const { return header_->channels; }
    // Waits while the ring is full. Never fails.
    void write(const int16_t* samples, size_t frames);
    void flush();
    void drain();

  private:
    int32_t queued() const;
    // Moves `read` on by the clock when the worklet has not moved it lately.
    void pace();

    std::unique_ptr<int32_t[]> storage_; // the header, then the samples
    SoundRingHeader* header_;
    int16_t* samples_;
    SoundClock& clock_;
    int32_t seen_read_ = 0;   // `read` as the writer last saw it
    int64_t seen_at_us_ = 0;  // when the worklet last moved it
    int64_t paced_at_us_ = 0; // when pace() last moved it
};

} // namespace tw::os
