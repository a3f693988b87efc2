// A build without a sound server plays sounds as silence: a stream is
// still given, and one line on stderr says so however many are opened.
#include "sound/sound_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SilentSound, StreamsWithOneNoticeOnStderr) {
    testing::internal::CaptureStderr();
    std::vector<std::unique_ptr<tw::classic::SoundStream>> streams;
    streams.push_back(tw::classic::open_sound_stream(44100, 2));
    streams.push_back(tw::classic::open_sound_stream(8000, 1));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "tarnwick: sounds are silent: this build has no sound server support\n");
    const int16_t frames[64] = {};
    for (auto& s : streams) {
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->write(frames, 32));
        s->flush();
        s->drain();
    }
}
