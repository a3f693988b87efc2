// From source to the first frame on the headless screen: `bgi run prog.cpp`
// against `g++ prog.cpp` with the library's flags followed by running the
// program. Both link the shared library; the program exits once its first
// frame is on the screen.
// And a teacher's check: `bgi run --headless` with three pictures and a key
// that ends the program, against g++ of the program with a C driver of the
// test controls linked in that takes the same pictures and gives the key at
// the same times.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_ratios.h"

// Handed to posix_spawnp below, so the children get this process's environment, including the
// removal of DISPLAY in main.
extern char** environ;

namespace {

// Both sides of the first comparison build this same text. It selects the headless screen itself,
// which is why both commands link the test library, and it returns after waiting for the window to
// be idle, for at most 5000 ms.
const char program[] = R"(#include <graphics.h>
#include <tarnwick_test.h>
int main() {
    twtest_use_headless();
    initwindow(640, 480, "first frame");
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 640, 480);
    setcolor(YELLOW);
    for (int r = 10; r < 240; r += 10) circle(320, 240, r);
    outtextxy(10, 10, "first frame");
    twtest_wait_idle(0, 5000);
    return 0;
}
)";

// Uses no test controls of its own: the headless screen, the pictures and the key come from
// outside, through the options of bgi or through the linked driver. It stays in getch until that
// key arrives.
const char shots_program[] = R"(#include <graphics.h>
int main() {
    initwindow(640, 480, "three shots");
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 640, 480);
    setcolor(YELLOW);
    for (int r = 10; r < 240; r += 10) circle(320, 240, r);
    outtextxy(10, 10, "three shots");
    getch();
    closegraph();
    return 0;
}
)";

// Pictures at 0.15 s and 0.3 s after the start, then one more and Esc.
const char shots_driver[] = R"(#include <pthread.h>
#include <time.h>
#include "tarnwick_test.h"
static struct timespec start;
static void until(double s) {
    struct timespec t = start;
    t.tv_sec += (time_t)s;
    t.tv_nsec += (long)((s - (double)(time_t)s) * 1e9);
    if (t.tv_nsec >= 1000000000L) t.tv_sec += 1, t.tv_nsec -= 1000000000L;
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, NULL);
}
static void* play(void* arg) {
    int w = 0, h = 0;
    struct timespec pause = {0, 2000000};
    (void)arg;
    while (!twtest_screenshot(0, NULL, 0, &w, &h)) nanosleep(&pause, NULL);
    until(0.15);
    twtest_wait_idle(0, 5000);
    twtest_save_png(0, "a.png");
    until(0.3);
    twtest_save_png(0, "b.png");
    twtest_save_png(0, "c.png");
    twtest_key_press(0, 0x1B, 27);
    return NULL;
}
__attribute__((constructor)) static void begin(void) {
    pthread_t t;
    clock_gettime(CLOCK_MONOTONIC, &start);
    twtest_use_headless();
    if (pthread_create(&t, NULL, play, NULL) == 0) pthread_detach(t);
}
)";

std::string folder() {
    // The static is set up on the first call only, so later calls return the same folder. mkdtemp
    // replaces the XXXXXX inside the string's own buffer, so d holds the real name when the
    // sources are written. Each stream is a temporary that closes at the end of its statement,
    // which puts the whole file on disk before a compiler opens it.
    static const std::string dir = [] {
        std::string d = std::filesystem::temp_directory_path() / "bgi-bench-XXXXXX";
        mkdtemp(d.data());
        std::ofstream(d + "/frame.cpp") << program;
        std::ofstream(d + "/shots.cpp") << shots_program;
        std::ofstream(d + "/driver.c") << shots_driver;
        return d;
    }();
    return dir;
}

// Runs a command without a shell and waits for it to end, so an argument with spaces stays one
// argument. True only for a normal exit with status 0; a program killed by a signal counts as
// failed.
bool run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The pointers lead into the caller's strings, which outlive the call, and the null marks the
    // end of the list as posix_spawnp requires.
    args.push_back(nullptr);
    pid_t pid;
    // Looks the command up in PATH when its name has no slash. It returns an error number instead
    // of setting errno, so anything but 0 means that no child was started and there is none to
    // wait for.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_BgiRun(benchmark::State& state) {
    // Calling folder before the loop keeps the writing of the sources out of the measured time.
    const std::string src = folder() + "/frame.cpp";
    for (auto _ : state)
        if (!run({TW_BGI_PATH, "run", src, "-ltarnwick-test"}))
            state.SkipWithError("bgi run failed");
}

void BM_GxxThenRun(benchmark::State& state) {
    const std::string src = folder() + "/frame.cpp", exe = folder() + "/frame";
    for (auto _ : state) {
        // Compiling, linking and running all fall inside the iteration, and || skips the run when
        // g++ fails. Neighbouring string literals join, so "-I" and its folder form one argument.
        // The rpath lets the program find the shared library at start without LD_LIBRARY_PATH.
        if (!run({"g++", src, "-o", exe, "-I" TW_GRAPHICS_DIR, "-I" TW_TEST_HEADER_DIR,
                  "-L" TW_LIB_DIR, "-Wl,-rpath," TW_LIB_DIR, "-ltarnwick-test", "-ltarnwick",
                  "-lm"}) ||
            !run({exe}))
            state.SkipWithError("g++ or the program failed");
    }
}

void BM_BgiRunHeadlessThreeShots(benchmark::State& state) {
    const std::string dir = folder();
    // The options mirror the driver's timetable: pictures at 0.15 s and 0.3 s, Esc after 300 ms
    // and a last picture at the end. Both sides therefore include about 0.3 s of plain waiting,
    // which draws their ratio closer to 1.
    for (auto _ : state)
        if (!run({TW_BGI_PATH, "run", "--headless", dir + "/shots.cpp", "--shot",
                  "0.15:" + dir + "/a.png", "--shot", "0.3:" + dir + "/b.png", "--keys",
                  "wait:300 Esc", "--shot", "end:" + dir + "/c.png"}))
            state.SkipWithError("bgi run --headless failed");
}

void BM_GxxThenTestControls(benchmark::State& state) {
    const std::string dir = folder(), exe = dir + "/shots";
    // The driver is compiled once, outside the loop, so only building and running the
    // student-sized program is timed. Its constructor starts the timetable before main of the
    // program it is linked into.
    if (!run({"gcc", "-c", dir + "/driver.c", "-o", dir + "/driver.o", "-I" TW_TEST_HEADER_DIR}))
        return state.SkipWithError("the driver does not build");
    for (auto _ : state) {
        // The run goes through sh to change folder first, because the driver saves a.png, b.png
        // and c.png under relative names.
        if (!run({"g++", dir + "/shots.cpp", dir + "/driver.o", "-o", exe, "-I" TW_GRAPHICS_DIR,
                  "-I" TW_TEST_HEADER_DIR, "-L" TW_LIB_DIR, "-Wl,-rpath," TW_LIB_DIR,
                  "-ltarnwick-test", "-ltarnwick", "-lm", "-lpthread"}) ||
            !run({"sh", "-c", "cd '" + dir + "' && ./shots"}))
            state.SkipWithError("g++ or the program failed");
    }
}

// Real time is needed because the work happens in child processes, whose CPU time is not part of
// this process's own. Five repetitions of three iterations make 15 runs, and each repetition
// reports the mean of its three.
BENCHMARK(BM_BgiRunHeadlessThreeShots)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);
BENCHMARK(BM_GxxThenTestControls)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);
BENCHMARK(BM_BgiRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);
BENCHMARK(BM_GxxThenRun)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    // Done before any child starts, since children take a copy of the environment.
    unsetenv("DISPLAY");
    // In each pair the bgi command comes first and its reference second. The result is kept rather
    // than returned at once, so that the folder is removed after a failure too.
    const int rc = run_benchmarks_with_ratios(
        argc, argv,
        {{"BM_BgiRun/iterations:3/real_time", "BM_GxxThenRun/iterations:3/real_time"},
         {"BM_BgiRunHeadlessThreeShots/iterations:3/real_time",
          "BM_GxxThenTestControls/iterations:3/real_time"}});
    // This has to follow the benchmarks: folder would go on returning the same path after the
    // removal without creating it again.
    std::filesystem::remove_all(folder());
    // The two forms of the goal agree, as 1 / 1.2 is about 0.83: 600 ms against a reference of 500
    // ms lies just on the limit.
    std::printf("goal: bgi run within 1.2x of g++ and run, bgi run --headless with three shots "
                "within 1.2x of g++ and the test controls (ratios above 0.83)\n");
    return rc;
}
