// The ring of the browser's sound streams, with a clock of its own and the
// worklet's side played here by the same protocol.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "os/sound_ring.h"

namespace {

using tw::os::SoundRing;
using tw::os::SoundRingHeader;

class FakeClock : public tw::os::SoundClock {
  public:
    int64_t now_us() override { return now; }
    void sleep_us(int64_t us) override {
        now += us;
        if (on_sleep) on_sleep();
    }
    int64_t now = 1000000;
    std::function<void()> on_sleep;
};

// What the page's worklet does: take what is queued, up to `most` frames.
std::vector<int16_t> take(SoundRingHeader& h, int32_t most) {
    const int32_t r = h.read.load();
    const int32_t n = std::min(
        static_cast<int32_t>(static_cast<uint32_t>(h.write.load()) - static_cast<uint32_t>(r)),
        most);
    std::vector<int16_t> out;
    const auto* s = reinterpret_cast<const int16_t*>(reinterpret_cast<const char*>(&h) + h.samples);
    for (int32_t i = 0; i < n; ++i)
        for (int c = 0; c < h.channels; ++c)
            out.push_back(s[((static_cast<uint32_t>(r) + i) & (h.frames - 1)) * h.channels + c]);
    int32_t expected = r;
    if (!h.read.compare_exchange_strong(expected,
                                        static_cast<int32_t>(static_cast<uint32_t>(r) + n)))
        return {};
    h.heard += n;
    return out;
}

std::vector<int16_t> ramp(size_t n, int channels) {
    std::vector<int16_t> v(n * channels);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<int16_t>(i * 7);
    return v;
}

// Without a worklet playing it (no click yet), the ring keeps the pace of
// the sound: a second of frames takes a second to write and drain.
TEST(SoundRing, KeepsTimeWhenNothingPlays) {
    FakeClock clock;
    SoundRing ring(8000, 1, clock);
    const auto frames = ramp(8000, 1);
    ring.write(frames.data(), 8000);
    const int64_t written = clock.now - 1000000;
    ring.drain();
    EXPECT_GT(written, 800000);
    EXPECT_LT(written, 1000000);
    EXPECT_NEAR(clock.now - 1000000, 1000000, 10000);
    EXPECT_EQ(ring.header().heard.load(), 0);
}

// A worklet that plays at the rate gets every sample in order, across the
// ring's end and the counts' wrap, and the writer waits for it; stalled
// half-way, the writer keeps time alone.
TEST(SoundRing, TheWorkletGetsEverySampleInOrder) {
    for (const bool stall : {false, true}) {
        FakeClock clock;
        SoundRing ring(8000, 2, clock);
        SoundRingHeader& h = ring.header();
        h.write = h.read = INT32_MAX - 300;
        std::vector<int16_t> got;
        int64_t last = clock.now;
        clock.on_sleep = [&] {
            const int32_t due = static_cast<int32_t>((clock.now - last) * 8000 / 1000000);
            last = clock.now;
            if (stall && got.size() >= 8000) return;
            auto part = take(h, due);
            got.insert(got.end(), part.begin(), part.end());
        };
        const auto frames = ramp(8000, 2);
        ring.write(frames.data(), 8000);
        ring.drain();
        EXPECT_NEAR(clock.now - 1000000, 1000000, 20000) << stall;
        if (stall) {
            ASSERT_GE(got.size(), 8000u);
            EXPECT_LT(got.size(), frames.size());
        } else {
            EXPECT_EQ(got, frames);
            EXPECT_EQ(h.heard.load(), 8000);
        }
        EXPECT_TRUE(std::equal(got.begin(), got.end(), frames.begin()));
    }
}

// A flush drops what waits at once; the worklet's take of the old position
// then fails rather than playing stale frames.
TEST(SoundRing, FlushDropsWhatWaits) {
    FakeClock clock;
    SoundRing ring(8000, 1, clock);
    const auto frames = ramp(300, 1);
    ring.write(frames.data(), 300);
    SoundRingHeader& h = ring.header();
    const int32_t before = h.read.load();
    ring.flush();
    int32_t stale = before;
    EXPECT_FALSE(h.read.compare_exchange_strong(stale, before + 128));
    const int64_t at = clock.now;
    ring.drain();
    EXPECT_EQ(clock.now, at);
    EXPECT_TRUE(take(h, 128).empty());
}

} // namespace
