// Sound files, against the sound server's and the decoder's own tools:
// - PlaySound(SND_ASYNC) of a WAV until its first samples come back from
//   the server (the null sink's monitor), against paplay of the same file;
// - decoding an MP3 whole through the path PlaySound and MCI take, against
//   the mpg123 program decoding it to nowhere.
// A private PulseAudio with a null sink serves the first (skipped without
// pulseaudio); a stream of silence at a short latency keeps the sink
// rendering in short blocks, as a sound card's sink does.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pulse/simple.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_ratios.h"
#include "mmsystem.h"
#include "sound/sound_file.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t spawn(std::vector<std::string> words, const char* output = nullptr) {
    std::vector<char*> args;
    for (std::string& w : words)
        args.push_back(w.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output != nullptr) posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int wait_for(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string& folder() {
    static const std::string dir = [] {
        std::string d = fs::temp_directory_path() / "tw-sound-bench-XXXXXX";
        mkdtemp(d.data());
        return d;
    }();
    return dir;
}

// A tone as a WAV file (16-bit mono) or, through libsndfile's MP3 writer,
// an MP3.
std::string tone_file(const char* name, double seconds) {
    const std::string path = folder() + "/" + name;
    if (!fs::exists(path)) wait_for(spawn({TW_MAKE_SOUND, path, "440", std::to_string(seconds)}));
    return path;
}

// The private server, its null sink's monitor and the stream of silence.
class Server {
  public:
    Server() {
        const std::string dir = folder() + "/pulse";
        fs::create_directories(dir);
        socket_ = dir + "/socket";
        setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", dir.c_str(), 1);
        setenv("HOME", folder().c_str(), 1);
        server_ =
            spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--disable-shm=yes",
                   "--load=module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1",
                   "--load=module-null-sink sink_name=tw_null rate=44100"},
                  "/dev/null");
        for (int i = 0; i < 100 && !fs::exists(socket_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        keepalive_ = spawn({"pacat", "-p", "--latency-msec=20", "--rate=44100", "--channels=1",
                            "--format=s16le", "/dev/zero"});
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const pa_sample_spec spec = {PA_SAMPLE_S16LE, 44100, 1};
        pa_buffer_attr attr = {};
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.fragsize = 441 * 2; // 10 ms
        monitor_ = pa_simple_new(nullptr, "bench", PA_STREAM_RECORD, "tw_null.monitor", "monitor",
                                 &spec, nullptr, &attr, nullptr);
    }
    ~Server() {
        if (monitor_ != nullptr) pa_simple_free(monitor_);
        for (pid_t p : {keepalive_, server_})
            if (p > 0) kill(p, SIGTERM), wait_for(p);
    }
    bool ok() const { return monitor_ != nullptr; }

    // Reads the monitor until it hears a sound (true) or `seconds` pass.
    bool until_sound(double seconds) {
        int16_t block[441];
        for (int i = 0; i < seconds * 100; ++i) {
            if (pa_simple_read(monitor_, block, sizeof block, nullptr) < 0) return false;
            for (int16_t s : block)
                if (std::abs(s) > 1000) return true;
        }
        return false;
    }
    // Reads the monitor until it has been silent for a while.
    void until_silence() {
        int16_t block[441];
        for (int quiet = 0, i = 0; quiet < 20 && i < 500; ++i) {
            if (pa_simple_read(monitor_, block, sizeof block, nullptr) < 0) return;
            bool loud = false;
            for (int16_t s : block)
                loud |= std::abs(s) > 1000;
            quiet = loud ? 0 : quiet + 1;
        }
    }

  private:
    std::string socket_;
    pid_t server_ = -1, keepalive_ = -1;
    pa_simple* monitor_ = nullptr;
};

Server& server() {
    static Server s;
    return s;
}

void BM_PlaySoundToServer(benchmark::State& state) {
    const std::string wav = tone_file("tone.wav", 0.5);
    if (!server().ok()) return state.SkipWithError("no private PulseAudio");
    for (auto _ : state) {
        state.PauseTiming();
        server().until_silence();
        state.ResumeTiming();
        PlaySoundA(wav.c_str(), nullptr, SND_FILENAME | SND_ASYNC);
        if (!server().until_sound(3)) return state.SkipWithError("nothing was heard");
        state.PauseTiming();
        PlaySoundA(nullptr, nullptr, 0);
        state.ResumeTiming();
    }
}

void BM_PaplayToServer(benchmark::State& state) {
    const std::string wav = tone_file("tone.wav", 0.5);
    if (!server().ok()) return state.SkipWithError("no private PulseAudio");
    for (auto _ : state) {
        state.PauseTiming();
        server().until_silence();
        state.ResumeTiming();
        const pid_t p = spawn({"paplay", wav});
        if (!server().until_sound(3)) return state.SkipWithError("nothing was heard");
        state.PauseTiming();
        kill(p, SIGTERM);
        wait_for(p);
        state.ResumeTiming();
    }
}

void BM_Mp3DecodeOurs(benchmark::State& state) {
    const std::string mp3 = tone_file("tone.mp3", 60);
    std::vector<int16_t> block(4096);
    for (auto _ : state) {
        tw::classic::SoundFileError error;
        auto sound = tw::classic::open_sound_file(mp3, &error);
        if (!sound) return state.SkipWithError("the MP3 did not open");
        size_t frames = 0, n;
        while ((n = sound->read(block.data(), block.size() / sound->channels)) > 0)
            frames += n;
        benchmark::DoNotOptimize(frames);
    }
}

void BM_Mp3DecodeMpg123(benchmark::State& state) {
    const std::string mp3 = tone_file("tone.mp3", 60);
    for (auto _ : state)
        if (wait_for(spawn({"mpg123", "-q", "-s", mp3}, "/dev/null")) != 0)
            return state.SkipWithError("mpg123 failed (is it installed?)");
}

} // namespace

BENCHMARK(BM_PlaySoundToServer)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);
BENCHMARK(BM_PaplayToServer)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5);
BENCHMARK(BM_Mp3DecodeOurs)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_Mp3DecodeMpg123)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

int main(int argc, char** argv) {
    const int rc = run_benchmarks_with_ratios(
        argc, argv,
        {{"BM_PlaySoundToServer/iterations:5", "BM_PaplayToServer/iterations:5"},
         {"BM_Mp3DecodeOurs/real_time", "BM_Mp3DecodeMpg123/real_time"}});
    std::error_code ec;
    fs::remove_all(folder(), ec);
    std::printf("goals: PlaySound's first samples within 1.5x of paplay's (ratio above 0.67), "
                "MP3 decoding within 1.2x of mpg123's (ratio above 0.83)\n");
    return rc;
}
