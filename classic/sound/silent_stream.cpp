// The stream without a sound server: it takes the frames at the pace they
// would play.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "sound_stream.h"

namespace tw::classic {

namespace {

class SilentStream : public SoundStream {
  public:
    explicit SilentStream(int rate) : rate_(rate > 0 ? rate : 44100) {}
    bool write(const int16_t*, size_t frames) override {
        using namespace std::chrono;
        const auto now = steady_clock::now();
        if (due_ < now) due_ = now;
        due_ += duration_cast<steady_clock::duration>(duration<double>(double(frames) / rate_));
        // A buffer's worth ahead, as a server's would be.
        std::this_thread::sleep_until(due_ - milliseconds(50));
        return true;
    }
    void flush() override { due_ = std::chrono::steady_clock::now(); }
    void drain() override { std::this_thread::sleep_until(due_); }

  private:
    int rate_;
    std::chrono::steady_clock::time_point due_;
};

} // namespace

std::unique_ptr<SoundStream> silent_stream(int rate, int) {
    return std::make_unique<SilentStream>(rate);
}

void report_silence(const char* why) {
    static std::once_flag once;
    std::call_once(once, [why] { std::fprintf(stderr, "tarnwick: sounds are silent: %s\n", why); });
}

} // namespace tw::classic
