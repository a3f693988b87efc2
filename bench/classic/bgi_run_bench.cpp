// From source to the first frame on the headless screen: `bgi run prog.cpp`
// against `g++ prog.cpp` with the library's flags followed by running the
// program. Both link the shared library; the program exits once its first
// frame is on the screen.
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

extern char** environ;

namespace {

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

// The static initialiser runs on the first call only, so both benchmarks and the clean-up in main
// see the same folder and the same source file.
std::string folder() {
    static const std::string dir = [] {
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer of d and
        // not a literal.
        std::string d = std::filesystem::temp_directory_path() / "bgi-bench-XXXXXX";
        mkdtemp(d.data());
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before any compiler opens it.
        std::ofstream(d + "/frame.cpp") << program;
        return d;
    }();
    return dir;
}

// Starts argv[0], waits for it and returns true only if it exited with status 0. A failed start or
// a death by signal gives false.
bool run(const std::vector<std::string>& argv) {
    // The pointers borrow the strings in argv, which outlive the child's start, and the list must
    // end with a null pointer.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    // A name without a slash, such as g++, is looked up in PATH. The two null arguments leave the
    // child with this process's open files and default attributes.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_BgiRun(benchmark::State& state) {
    const std::string src = folder() + "/frame.cpp";
    for (auto _ : state)
        if (!run({TW_BGI_PATH, "run", src})) state.SkipWithError("bgi run failed");
}

void BM_GxxThenRun(benchmark::State& state) {
    const std::string src = folder() + "/frame.cpp", exe = folder() + "/frame";
    for (auto _ : state) {
        // The || stops at the first failure, so a failed compile never runs a program left by an
        // earlier round. The rpath lets the program find the shared library at run time.
        if (!run({"g++", src, "-o", exe, "-I" TW_GRAPHICS_DIR, "-I" TW_TEST_HEADER_DIR,
                  "-L" TW_LIB_DIR, "-Wl,-rpath," TW_LIB_DIR, "-ltarnwick", "-lm"}) ||
            !run({exe}))
            state.SkipWithError("g++ or the program failed");
    }
}

// The work happens in child processes, whose CPU time this process's own clock leaves out, so real
// time is measured. The iteration count becomes part of the name that main looks up.
BENCHMARK(BM_BgiRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);
BENCHMARK(BM_GxxThenRun)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    unsetenv("DISPLAY");
    const int rc = run_benchmarks_with_ratios(
        argc, argv, {{"BM_BgiRun/iterations:3/real_time", "BM_GxxThenRun/iterations:3/real_time"}});
    // The folder must outlive the benchmarks, since each round reads its source from there.
    std::filesystem::remove_all(folder());
    std::printf("goal: bgi run within 1.2x of g++ and run (ratio above 0.83)\n");
    return rc;
}
