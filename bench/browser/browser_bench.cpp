// Programs in chromium against the same programs built natively (on the
// headless screen): a demo frame drawn at an unbounded frame rate and a
// putpixel loop, each program timing itself; the first frame of a page
// against a plain emscripten canvas program; a frame's copy to its canvas
// on the page's thread against an OffscreenCanvas in a worker; the
// download size. Each
// iteration is one run (one page load in a fresh chromium, through
// measure.js). Needs bgi, the library's browser build (build-web) and
// scripts/browser's node modules (bash scripts/browser/run.sh installs
// them).
#include "run_samples.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Both paths are fixed at compile time by the build, so the benchmark can be started from any
// working directory as long as those paths are absolute.
const std::string source = TW_BENCH_SOURCE_DIR;
const std::string bgi = TW_BENCH_BGI;

// Wraps a string so that the shell takes it as one literal word. A single quote cannot be escaped
// inside single quotes, so each one closes the quoting, adds an escaped quote and opens it again:
// it's becomes 'it'\''s'. An empty string gives '', which is still a word.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// True only when the shell ran and the command ended with status 0, which lets main join build
// steps with && and stop at the first failure.
bool shell(const std::string& cmd) {
    return std::system(cmd.c_str()) == 0;
}

// The seconds a command printed last.
bool seconds_of(const std::string& cmd, double& seconds) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    char line[256];
    bool read = false;
    // Each line is tried as "seconds N", then as a bare number, and a later match replaces an
    // earlier one. The trailing || read keeps an earlier success when other output follows, and a
    // line that does not match leaves the value as it was.
    while (std::fgets(line, sizeof line, p))
        read = std::sscanf(line, "seconds %lf", &seconds) == 1 ||
               std::sscanf(line, "%lf", &seconds) == 1 || read;
    // pclose stands first so that the child is waited for whatever was read. A nonzero exit status
    // discards a time that was already printed, and zero or negative times count as failures.
    return pclose(p) == 0 && read && seconds > 0;
}

// The time recorded is the one the command reports, not how long the command took: output of
// "seconds 0.000002" makes an iteration of 2 microseconds, however long the process needed to
// start and warm up. A failure ends this benchmark but not the others.
void BM_Run(benchmark::State& state, std::string cmd) {
    for (auto _ : state) {
        double s = 0;
        if (!seconds_of(cmd, s)) return state.SkipWithError(("failed: " + cmd).c_str());
        state.SetIterationTime(s);
    }
}

// Compressed size in bytes, counted by wc so that no archive is written to disk. A file that gzip
// cannot open sends nothing down the pipe and so counts as 0.
uintmax_t gzipped(const std::string& file) {
    double bytes = 0;
    FILE* p = popen(("gzip -9c " + quoted(file) + " | wc -c").c_str(), "r");
    if (p && std::fscanf(p, "%lf", &bytes) != 1) bytes = 0;
    if (p) pclose(p);
    return static_cast<uintmax_t>(bytes);
}

} // namespace

int main(int argc, char** argv) {
    const std::string dir = (fs::temp_directory_path() / "tw-browser-bench").string();
    // The folder has a fixed name, so programs from an earlier run are cleared away first and
    // cannot stand in for ones that fail to build now. Removing a folder that does not exist is no
    // error.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string frames = quoted(source + "/bench/browser/programs/frames.c");
    const std::string measure = "node " + quoted(source + "/bench/browser/measure.js") + " ";
    const std::string quiet = " >/dev/null 2>&1";
    // The programs: natively, for the browser, and the plain reference.
    const bool built =
        shell(quoted(bgi) + " build " + frames + " -O2 -o " + dir + "/frame" + quiet) &&
        shell(quoted(bgi) + " build " + frames + " -O2 -DTW_BENCH_PUTPIXEL -o " + dir +
              "/putpixel" + quiet) &&
        shell(quoted(bgi) + " web " + frames + " -o " + dir + "/frame-web" + quiet) &&
        shell(quoted(bgi) + " web " + frames + " -DTW_BENCH_PUTPIXEL -o " + dir + "/putpixel-web" +
              quiet) &&
        shell("mkdir -p " + dir + "/plain && cd " + dir +
              "/plain && NODE_PATH=/usr/share/nodejs "
              "emcc -O2 " +
              quoted(source + "/bench/browser/programs/plain_canvas.c") + " -o plain.js" + quiet +
              " && printf '<!doctype html><body><script "
              "src=\"plain.js\"></script>' > index.html");
    if (!built) {
        std::fprintf(stderr, "browser_bench: the programs did not build (bgi web needs build-web: "
                             "cmake --preset web && cmake --build --preset web)\n");
        return 1;
    }
    // The commands run later inherit this environment, so the native programs see no X display.
    unsetenv("DISPLAY");
    const std::string copy = quoted(source + "/bench/browser/copy");
    // Native cases start the program directly; the others hand measure.js a page folder and the
    // kind of measurement to take. The names are looked up again below for the medians, so a name
    // has to change in both places.
    const struct {
        const char* name;
        std::string cmd;
    } cases[] = {
        {"browser/demo_frame/native", dir + "/frame"},
        {"browser/demo_frame/chromium", measure + dir + "/frame-web console"},
        {"browser/putpixel/native", dir + "/putpixel"},
        {"browser/putpixel/chromium", measure + dir + "/putpixel-web console"},
        {"browser/first_frame/ours",
         measure + quoted(std::string(TW_BENCH_WEB_DIR) + "/demo") + " first-frame"},
        {"browser/first_frame/plain_emscripten", measure + dir + "/plain first-frame"},
        {"browser/canvas_copy/page_thread", measure + copy + " copy-page"},
        {"browser/canvas_copy/offscreen_worker", measure + copy + " copy-offscreen"},
    };
    // Manual time makes the library use what BM_Run sets. The fixed count and the manual time both
    // become part of the reported name, as in browser/putpixel/native/iterations:3/manual_time.
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, BM_Run, c.cmd)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMicrosecond);
    tw::bench::SampleReporter collector;
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    const auto median = [&](const char* name) {
        // The suffix has to match the iteration count and the kind of time registered above. With
        // no samples under the name the median is 0, which the checks below take as a reason to
        // leave the comparison out.
        const tw::bench::Samples* s =
            collector.find(std::string(name) + "/iterations:3/manual_time");
        return s ? s->median_ns() : 0.0;
    };
    std::printf("\nin chromium against native (medians; speed ratio = native time / chromium "
                "time, goal 0.5):\n");
    for (const char* what : {"demo_frame", "putpixel"}) {
        // Native time is divided by chromium time, so higher is better: 100 ns against 125 ns
        // prints 0.80. The test for positive medians also prevents a division by zero.
        const double n = median(("browser/" + std::string(what) + "/native").c_str());
        const double c = median(("browser/" + std::string(what) + "/chromium").c_str());
        if (n > 0 && c > 0)
            std::printf("  %-10s native %10.1f ns  chromium %10.1f ns  ratio %.2f\n", what, n, c,
                        n / c);
    }
    // This ratio is the other way round, ours over the reference, so lower is better: 300 ms
    // against 200 ms prints 1.50. Dividing by 1e6 turns nanoseconds into milliseconds.
    const double ours = median("browser/first_frame/ours");
    const double plain = median("browser/first_frame/plain_emscripten");
    if (ours > 0 && plain > 0)
        std::printf("first frame of the demo's page %.1f ms, plain emscripten canvas program %.1f "
                    "ms: ratio %.2f (goal under 2)\n",
                    ours / 1e6, plain / 1e6, ours / plain);
    // Page time over worker time: a ratio above 1 means the copy in the worker was faster.
    const double on_page = median("browser/canvas_copy/page_thread");
    const double offscreen = median("browser/canvas_copy/offscreen_worker");
    if (on_page > 0 && offscreen > 0)
        std::printf("a 500 x 500 frame to its canvas: %.3f ms on the page's thread, %.3f ms on an "
                    "OffscreenCanvas in a worker: ratio %.2f\n",
                    on_page / 1e6, offscreen / 1e6, on_page / offscreen);
    // The parts are compressed one by one and their sizes added. A part that does not exist adds
    // 0, so the sum also works when the build has no separate worker script.
    uintmax_t total = 0;
    for (const char* ext : {".js", ".wasm", ".worker.js"})
        total += gzipped(std::string(TW_BENCH_WEB_DIR) + "/demo/tarnwick-demo" + ext);
    std::printf("download of the demo (program + library, gzip -9): %.0f KB (goal under 500)\n",
                total / 1024.0);
    benchmark::Shutdown();
    return 0;
}
