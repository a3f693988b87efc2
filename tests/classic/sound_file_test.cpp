// Sound files for PlaySound and MCI, sound and damaged.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sound/sound_file.h"

namespace {

// Lowest byte first, as RIFF stores numbers: le32(1000) gives E8 03 00 00. The braces list the
// characters one by one, so zero bytes stay in the string.
std::string le32(uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
std::string le16(uint16_t v) {
    return std::string{char(v), char(v >> 8)};
}
// A whole format chunk of 24 bytes, 8 of header and 16 of body. The frame size and byte rate are
// derived: 2 channels of 16 bits at 22050 Hz give 4 bytes a frame and 88200 a second.
std::string fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    return "fmt " + le32(16) + le16(format) + le16(channels) + le32(rate) + le32(rate * align) +
           le16(align) + le16(bits);
}
// The size counts "WAVE" and the chunks but not the 8 bytes before it, hence the 4.
std::string riff(const std::string& chunks) {
    return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// The name depends on just the process and `ext`, so a later call with the same extension
// overwrites the earlier file. Open the returned path before writing the next one.
std::string write(const std::string& bytes, const char* ext = ".wav") {
    const std::string path = ::testing::TempDir() + "/sound-" + std::to_string(getpid()) + ext;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

TEST(SoundFile, ReadsPcmAndSkipsOtherChunks) {
    const std::string data(400, '\x10');
    // The LIST chunk has an odd size, 3, so a pad byte follows that its size does not count. A
    // reader that skips 3 bytes instead of 4 looks for "data" one byte too early.
    const std::string file =
        riff(fmt(1, 2, 22050, 16) + "LIST" + le32(3) + "abc" + std::string(1, '\0') + "data" +
             le32(static_cast<uint32_t>(data.size())) + data);
    tw::classic::SoundFileError error;
    const auto sound = tw::classic::open_sound_file(write(file), &error);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 22050);
    EXPECT_EQ(sound->channels, 2);
    // 400 bytes at 4 bytes a frame.
    EXPECT_EQ(sound->frames, 100);
    int16_t samples[400];
    // read() counts frames, not samples: 200 stereo frames would fill the 400 samples, the file
    // gives 100, and the next call gives 0.
    EXPECT_EQ(sound->read(samples, 200), 100u);
    EXPECT_EQ(samples[0], 0x1010);
    EXPECT_EQ(sound->read(samples, 200), 0u);
}

// PlaySound("SOUNDS\\BOOM.WAV") finds sounds/Boom.wav, as on Windows.
TEST(SoundFile, DosNamesFindTheFileWhateverItsCase) {
    char was[4096];
    ASSERT_NE(getcwd(was, sizeof was), nullptr);
    const std::string folder = ::testing::TempDir() + "/sounds-" + std::to_string(getpid());
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // The names opened below are relative, so the lookup starts in this folder.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    ASSERT_EQ(mkdir("sounds", 0700), 0);
    const std::string file = riff(fmt(1, 1, 8000, 16) + "data" + le32(4) + std::string(4, 'x'));
    ASSERT_EQ(rename(write(file).c_str(), "sounds/Boom.wav"), 0);
    tw::classic::SoundFileError error;
    EXPECT_TRUE(tw::classic::open_sound_file("SOUNDS\\BOOM.WAV", &error));
    // A drive and leading backslash still lead to the file under the current folder.
    EXPECT_TRUE(tw::classic::open_sound_file("C:\\sounds\\boom.wav", &error));
    EXPECT_FALSE(tw::classic::open_sound_file("SOUNDS\\BANG.WAV", &error));
    EXPECT_EQ(error, tw::classic::SoundFileError::Missing);
    EXPECT_EQ(unlink("sounds/Boom.wav"), 0);
    EXPECT_EQ(rmdir("sounds"), 0);
    // Later tests in this process need the old working directory back, and the folder can be
    // removed only once it is empty.
    ASSERT_EQ(chdir(was), 0);
    EXPECT_EQ(rmdir(folder.c_str()), 0);
}

// Each kind of sample becomes the 16-bit sample it stands for.
TEST(SoundFile, ReadsEveryKindOfSample) {
    // Integers keep their top 16 bits: the bytes 56 34 12 are 0x123456 and become 0x1234. Unsigned
    // 8-bit samples are centred on 128, so 0xC0 gives (192 - 128) * 256 = 0x4000. Floats scale by
    // 32768: 0.25 gives 8192, while 2.0 is held at 32767. The double is written low word first.
    const struct {
        const char* what;
        uint16_t format, bits;
        std::string sample;
        int16_t want;
    } cases[] = {
        {"8-bit, unsigned", 1, 8, "\xC0", 0x4000},
        {"24-bit", 1, 24, std::string("\x56\x34\x12", 3), 0x1234},
        {"32-bit", 1, 32, std::string("\x78\x56\x34\x12", 4), 0x1234},
        {"float 0.25", 3, 32, le32(0x3E800000), 8192},
        {"float past full scale, clipped", 3, 32, le32(0x40000000), 32767},
        {"double -0.25", 3, 64, le32(0) + le32(0xBFD00000), -8192},
    };
    tw::classic::SoundFileError error;
    for (const auto& c : cases) {
        // Two equal samples, of which the second is checked below, so a wrong step from one sample
        // to the next shows as well.
        const std::string data = c.sample + c.sample;
        const auto sound = tw::classic::open_sound_file(
            write(riff(fmt(c.format, 1, 8000, c.bits) + "data" +
                       le32(static_cast<uint32_t>(data.size())) + data)),
            &error);
        ASSERT_TRUE(sound) << c.what;
        EXPECT_EQ(sound->frames, 2) << c.what;
        int16_t samples[4] = {};
        EXPECT_EQ(sound->read(samples, 4), 2u) << c.what;
        EXPECT_EQ(samples[1], c.want) << c.what;
    }
}

TEST(SoundFile, CutFilesPlayWholeFramesTheyHold) {
    // The data chunk claims 1000 bytes but 10 follow. At 4 bytes a frame that is two whole frames,
    // and the 2 bytes left over are dropped.
    const std::string file = riff(fmt(1, 2, 8000, 16) + "data" + le32(1000) + std::string(10, 'x'));
    tw::classic::SoundFileError error;
    const auto sound = tw::classic::open_sound_file(write(file), &error);
    ASSERT_TRUE(sound);
    int16_t samples[1000];
    EXPECT_EQ(sound->read(samples, 500), 2u);
}

TEST(SoundFile, RejectsWhatItCannotPlay) {
    const std::string data = "data" + le32(4) + "abcd";
    // The huge sizes catch 32-bit arithmetic that wraps: the format chunk's body starts at byte
    // 20, and 20 + 0xFFFFFFF0 would come out as 4, seemingly inside the file.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + le32(4) + "WAVE"},
        {"not WAVE", riff("").replace(8, 4, "AVI ")},
        {"no format", riff(data)},
        {"no channels", riff(fmt(1, 0, 8000, 16) + data)},
        {"zero rate", riff(fmt(1, 1, 0, 16) + data)},
        {"format chunk past the end", riff("fmt " + le32(0xFFFFFFF0u) + "xx")},
        {"chunk past the end", riff(fmt(1, 1, 8000, 8) + "junk" + le32(0xFFFFFFFFu))},
        {"no data", riff(fmt(1, 1, 8000, 8))},
    };
    tw::classic::SoundFileError error;
    for (const auto& c : cases) {
        EXPECT_FALSE(tw::classic::open_sound_file(write(c.bytes), &error)) << c.what;
        EXPECT_EQ(error, tw::classic::SoundFileError::NotSound) << c.what;
        // The same bytes must fail under an .mp3 name too, where only the refusal is checked, not
        // its reason.
        EXPECT_FALSE(tw::classic::open_sound_file(write(c.bytes, ".mp3"), &error)) << c.what;
    }
    // A run of 'x' holds no MPEG frame sync, which needs eleven set bits in a row.
    EXPECT_FALSE(tw::classic::open_sound_file(write(std::string(5000, 'x'), ".mp3"), &error));
    EXPECT_FALSE(tw::classic::open_sound_file("/nonexistent/sound.wav", &error));
    EXPECT_EQ(error, tw::classic::SoundFileError::Missing);
    // A folder exists but holds no sound; either error will do.
    EXPECT_FALSE(tw::classic::open_sound_file("/tmp", &error));
}

} // namespace
