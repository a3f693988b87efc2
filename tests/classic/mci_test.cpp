// mciSendString's command strings and their answers, played silently (no
// sound server) in real time.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "mmsystem.h"

namespace {

// `seconds` of 8000 Hz mono 16-bit silence.
std::string write_wav(uint32_t seconds = 1) {
    // The process id and the length are in the name, so that test processes running side by side,
    // or files of different lengths, do not overwrite each other.
    const std::string path = ::testing::TempDir() + "/mci-" + std::to_string(getpid()) + "-" +
                             std::to_string(seconds) + ".wav";
    // One second is 8000 frames of 2 bytes, 16000 bytes of data.
    const uint32_t frames = 8000 * seconds, bytes = frames * 2;
    // Bytes are put out lowest first by shifting, as WAV files need, whatever the byte order of
    // the machine.
    auto le32 = [](uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36: one
    // second gives 16036. The format fields are PCM, one channel, 8000 frames and 16000 bytes a
    // second, 2 bytes a frame, 16 bits a sample.
    const std::string file = "RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
                             le32(8000) + le32(16000) + le16(2) + le16(16) + "data" + le32(bytes) +
                             std::string(bytes, '\0');
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    return path;
}

// A fixture for tests that send command strings or call PlaySound and check the codes, answers and
// timing that come back. Opened devices belong to the whole process, not to a test, hence the
// closing of all of them after each one.
class Mci : public ::testing::Test {
  protected:
    // Points PulseAudio at a socket that does not exist, before the first test can open a sound,
    // so that nothing is heard even on a machine with a sound server.
    static void SetUpTestSuite() { setenv("PULSE_SERVER", "unix:/nonexistent/socket", 1); }
    void TearDown() override { mciSendStringA("close all", nullptr, 0, nullptr); }
};

TEST_F(Mci, CommandsAndTheirAnswers) {
    const std::string wav = write_wav();
    // A file that exists but holds no sound, to tell MCIERR_INVALID_FILE from
    // MCIERR_FILE_NOT_FOUND.
    const std::string junk = ::testing::TempDir() + "/mci-junk-" + std::to_string(getpid());
    FILE* f = std::fopen(junk.c_str(), "wb");
    std::fputs("not a sound at all, just text", f);
    std::fclose(f);
    // The rows are one session and must stay in order, as each meets the state the earlier ones
    // left. Playing from 900 with "wait" blocks for the last 100 ms of the 1000 ms sound, so the
    // next rows find it stopped at 1000. The alias is opened as Tune and found as tune or TUNE.
    // Towards the end a file is played without being opened first, and is then closed under its
    // own name.
    const struct {
        std::string command;
        MCIERROR code;
        const char* answer;
    } cases[] = {
        {"open \"" + wav + "\" type waveaudio alias Tune", 0, "1"},
        {"status tune length", 0, "1000"},
        {"STATUS TUNE MODE", 0, "stopped"},
        {"status tune time format", 0, "milliseconds"},
        {"set tune time format ms", 0, ""},
        {"set tune time format frames", MCIERR_BAD_TIME_FORMAT, ""},
        {"play tune from 900 wait", 0, ""},
        {"status tune position", 0, "1000"},
        {"status tune mode", 0, "stopped"},
        {"play tune repeat", 0, ""},
        {"status tune mode", 0, "playing"},
        {"pause tune", 0, ""},
        {"status tune mode", 0, "paused"},
        {"resume tune", 0, ""},
        {"status tune mode", 0, "playing"},
        {"stop tune", 0, ""},
        {"status tune mode", 0, "stopped"},
        {"seek tune to 250", 0, ""},
        {"status tune position", 0, "250"},
        {"seek tune to end", 0, ""},
        {"status tune position", 0, "1000"},
        {"setaudio tune volume to 250", 0, ""},
        {"status tune volume", 0, "250"},
        {"setaudio tune volume to 1001", MCIERR_OUTOFRANGE, ""},
        {"play tune from 2000", MCIERR_OUTOFRANGE, ""},
        {"play tune from soon", MCIERR_BAD_INTEGER, ""},
        {"play tune loudly", MCIERR_UNRECOGNIZED_KEYWORD, ""},
        {"status tune colour", MCIERR_UNRECOGNIZED_KEYWORD, ""},
        {"status tune", MCIERR_MISSING_PARAMETER, ""},
        {"open \"" + wav + "\" alias tune", MCIERR_DUPLICATE_ALIAS, ""},
        {"sysinfo all quantity", 0, "1"},
        {"close tune", 0, ""},
        {"close tune", MCIERR_INVALID_DEVICE_NAME, ""},
        {"play tune", MCIERR_INVALID_DEVICE_NAME, ""},
        {"open /nonexistent/a.mp3 alias x", MCIERR_FILE_NOT_FOUND, ""},
        {"open \"" + junk + "\" alias x", MCIERR_INVALID_FILE, ""},
        {"open \"" + wav + " alias x", MCIERR_NO_CLOSING_QUOTE, ""},
        {"frobnicate tune", MCIERR_UNRECOGNIZED_COMMAND, ""},
        {"", MCIERR_MISSING_COMMAND_STRING, ""},
        {"play \"" + wav + "\" wait", 0, ""},
        {"close \"" + wav + "\"", 0, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that the rows expecting "" prove the buffer is emptied, on errors
        // too, rather than left as it was.
        char answer[64] = "unchanged";
        EXPECT_EQ(mciSendStringA(c.command.c_str(), answer, sizeof answer, nullptr), c.code)
            << c.command;
        EXPECT_STREQ(answer, c.answer) << c.command;
    }
    // Room for one character and the terminator, too little for the answer "1000".
    char small[2];
    mciSendStringA(("open \"" + wav + "\" alias t").c_str(), nullptr, 0, nullptr);
    EXPECT_EQ(mciSendStringA("status t length", small, sizeof small, nullptr),
              MCIERR_PARAM_OVERFLOW);
    EXPECT_EQ(mciSendStringA(nullptr, small, sizeof small, nullptr), MCIERR_MISSING_COMMAND_STRING);
    char text[128];
    EXPECT_TRUE(mciGetErrorStringA(MCIERR_FILE_NOT_FOUND, text, sizeof text));
    EXPECT_NE(std::string(text).find("file"), std::string::npos);
    // The size counts the terminator, so 5 leaves four characters; a cut text still counts as
    // success.
    EXPECT_TRUE(mciGetErrorStringA(MCIERR_FILE_NOT_FOUND, text, 5));
    EXPECT_EQ(std::string(text).size(), 4u);
    EXPECT_FALSE(mciGetErrorStringA(12345, text, sizeof text));
}

// PlaySound's flags: one sound at a time, NOSTOP refusing while one plays,
// a synchronous call waiting for its end, PURGE and NULL stopping.
TEST_F(Mci, PlaySoundFlags) {
    // Three seconds, so that a sound ended by the purge at 300 ms is easily told from one that ran
    // to its end.
    const std::string wav = write_wav(3);
    const std::string missing = ::testing::TempDir() + "/none.wav";
    EXPECT_FALSE(PlaySoundA(missing.c_str(), nullptr, SND_FILENAME | SND_ASYNC));
    EXPECT_FALSE(PlaySoundA(wav.c_str(), nullptr, SND_MEMORY | SND_ASYNC));
    EXPECT_FALSE(PlaySoundA("SystemExclamation", nullptr, SND_ALIAS | SND_ASYNC));
    // Looped, so that it is certain to be playing still when the NOSTOP call below has to be
    // refused.
    EXPECT_TRUE(PlaySoundA(wav.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_LOOP));
    EXPECT_FALSE(PlaySoundA(wav.c_str(), nullptr, SND_ASYNC | SND_NOSTOP));
    // A null name stops the loop, which is why the same NOSTOP call succeeds on the next line.
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
    EXPECT_TRUE(PlaySoundA(wav.c_str(), nullptr, SND_ASYNC | SND_NOSTOP));
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, SND_PURGE));
    // A synchronous sound is over when the call returns; a purge from
    // another thread ends it early.
    const auto start = std::chrono::steady_clock::now();
    std::thread purge([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PlaySoundA(nullptr, nullptr, SND_PURGE);
    });
    EXPECT_TRUE(PlaySoundA(wav.c_str(), nullptr, SND_FILENAME | SND_SYNC));
    // Taken before the join, which itself lasts until the purge and would hide a synchronous call
    // that returned at once.
    const auto waited = std::chrono::steady_clock::now() - start;
    purge.join();
    // The purge comes no sooner than 300 ms after its thread starts; the bound leaves 50 ms of
    // slack. The upper bound stays below the sound's full 3000 ms.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_LT(waited, std::chrono::milliseconds(2500)) << "the purge did not end the sound";
    EXPECT_TRUE(sndPlaySoundA(wav.c_str(), SND_ASYNC));
    EXPECT_TRUE(PlaySoundA(nullptr, nullptr, 0));
}

// Many threads open, play, stop and close at once; nothing is lost or left.
TEST_F(Mci, CommandsFromManyThreads) {
    const std::string wav = write_wav();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &wav] {
            // An alias for each thread keeps their opens from clashing as duplicates. The thread
            // number is captured by value because the loop goes on changing it; the path may be a
            // reference, as the threads are joined before it goes.
            const std::string alias = "s" + std::to_string(t);
            for (int i = 0; i < 20; ++i) {
                mciSendStringA(("open \"" + wav + "\" alias " + alias).c_str(), nullptr, 0,
                               nullptr);
                mciSendStringA(("play " + alias + " repeat").c_str(), nullptr, 0, nullptr);
                // "all" also reaches the sounds of the other threads, which may be opening,
                // playing or closing them at that moment. Answers are ignored here; what counts is
                // the state at the end.
                mciSendStringA(i % 2 ? "stop all" : "pause all", nullptr, 0, nullptr);
                mciSendStringA(("close " + alias).c_str(), nullptr, 0, nullptr);
            }
        });
    for (auto& t : threads)
        t.join();
    char answer[16];
    // Asked only after the joins. A device left open by any of the 160 rounds would be counted
    // here.
    EXPECT_EQ(mciSendStringA("sysinfo all quantity", answer, sizeof answer, nullptr), 0u);
    EXPECT_STREQ(answer, "0");
}

} // namespace
