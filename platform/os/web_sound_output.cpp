// Streams to the page's Web Audio (web_sound_output.js): each stream is a
// ring in the program's shared memory that an audio worklet of the page
// plays. The page keeps a ring's worklet for as long as it lives, so a
// closed stream's ring goes back to a pool and the next stream of its rate
// and channels takes it.
#include <mutex>
#include <vector>

#include "os/sound_output.h"
#include "os/sound_ring.h"

extern "C" {
// Gives the page a ring to play: 1, or 0 when the page has no Web Audio
// (or there is no page, under node).
int tw_sound_attach(void* ring);
}

namespace tw::os {

namespace {

std::mutex pool_mutex;
std::vector<SoundRing*> idle_rings; // never freed: the page reads them

class WebStream : public SoundStream {
  public:
    explicit WebStream(SoundRing* ring) : ring_(ring) {}
    ~WebStream() override {
        ring_->flush();
        std::lock_guard lock(pool_mutex);
        idle_rings.push_back(ring_);
    }
    bool write(const int16_t* samples, size_t frames) override {
        ring_->write(samples, frames);
        return true;
    }
    void flush() override { ring_->flush(); }
    void drain() override { ring_->drain(); }

  private:
    SoundRing* ring_;
};

} // namespace

std::unique_ptr<SoundStream> open_sound_output(int rate, int channels, std::string* why) {
    // The rates an AudioContext takes.
    if (rate < 3000 || rate > 768000 || channels < 1 || channels > 8) return nullptr;
    std::lock_guard lock(pool_mutex);
    for (auto it = idle_rings.begin(); it != idle_rings.end(); ++it) {
        if ((*it)->rate() == rate && (*it)->channels() == channels) {
            SoundRing* ring = *it;
            idle_rings.erase(it);
            return std::make_unique<WebStream>(ring);
        }
    }
    auto ring = std::make_unique<SoundRing>(rate, channels, real_sound_clock());
    if (!tw_sound_attach(&ring->header())) {
        *why = "no Web Audio here (a browser without it, or node)";
        return nullptr;
    }
    return std::make_unique<WebStream>(ring.release());
}

} // namespace tw::os
