// Streams to the desktop's sound server through libpulse (PulseAudio, or
// PipeWire's PulseAudio service).
#include "os/sound_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace tw::os {

namespace {

class PulseStream : public SoundStream {
  public:
    PulseStream(pa_simple* stream, size_t frame_bytes)
        : stream_(stream), frame_bytes_(frame_bytes) {}
    ~PulseStream() override { pa_simple_free(stream_); }
    bool write(const int16_t* samples, size_t frames) override {
        return pa_simple_write(stream_, samples, frames * frame_bytes_, nullptr) == 0;
    }
    void flush() override { pa_simple_flush(stream_, nullptr); }
    void drain() override { pa_simple_drain(stream_, nullptr); }

  private:
    pa_simple* stream_;
    size_t frame_bytes_;
};

} // namespace

std::unique_ptr<SoundStream> open_sound_output(int rate, int channels, std::string* why) {
    const pa_sample_spec spec = {PA_SAMPLE_S16LE, static_cast<uint32_t>(rate),
                                 static_cast<uint8_t>(channels)};
    if (rate <= 0 || channels <= 0 || !pa_sample_spec_valid(&spec)) return nullptr;
    // A short buffer, so that stopping is heard at once, and playing from
    // the first block written (the server's own start waits for a full
    // buffer, which it may never see).
    pa_buffer_attr attr;
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(60000, &spec));
    attr.prebuf = static_cast<uint32_t>(pa_usec_to_bytes(10000, &spec));
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    int error = 0;
    pa_simple* s = pa_simple_new(nullptr, "Tarnwick", PA_STREAM_PLAYBACK, nullptr, "sound", &spec,
                                 nullptr, &attr, &error);
    if (s == nullptr) {
        *why = std::string("no sound server (") + pa_strerror(error) + ")";
        return nullptr;
    }
    return std::make_unique<PulseStream>(s, 2 * static_cast<size_t>(channels));
}

} // namespace tw::os
