// The first frame of a new window on X: from initwindow, through a bar,
// until the server has the window's pixels, against a plain XCB window with
// MIT-SHM (create, map, put an image, the server has it). The headless row is
// the same BGI sequence on the in-memory screen, in a child process (a
// process chooses its backend once). Needs a display (scripts/e2e/bench.sh).
#include "backend/x11/connection.h"
#include "backend/x11/present_log.h"
#include "backend/x11/screen_image.h"

#include "graphics.h"
#include "tarnwick_test.h"
#include "run_samples.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kW = 640, kH = 480;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// initwindow, a bar, and the window's thread idle with its paints done; on
// X, idle comes after the present that had the bar reached the server.
double bgi_first_frame() {
    const auto start = Clock::now();
    const int window = initwindow(kW, kH, "first frame");
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    bar(10, 10, kW - 10, kH - 10);
    twtest_wait_idle(window, 5000);
    const double s = seconds_since(start);
    closegraph(window);
    return s;
}

void BM_FirstFrameX(benchmark::State& state) {
    for (auto _ : state)
        state.SetIterationTime(bgi_first_frame());
}

// The same sequence in a child on the headless screen.
void BM_FirstFrameHeadless(benchmark::State& state, const char* self) {
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            unsetenv("DISPLAY");
            const std::string fd = std::to_string(fds[1]);
            execl(self, self, "--headless-child", fd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        double s = 0;
        const bool got = read(fds[0], &s, sizeof s) == sizeof s;
        close(fds[0]);
        waitpid(child, nullptr, 0);
        if (!got) return state.SkipWithError("the headless child failed");
        state.SetIterationTime(s);
    }
}

void BM_FirstFrameXcbShm(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        std::unique_ptr<tw::x11::Connection> conn = tw::x11::Connection::open();
        if (!conn) return state.SkipWithError("no display");
        xcb_connection_t* c = conn->xcb();
        xcb_window_t win = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, win, conn->screen()->root, 0, 0, kW, kH, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(c, win);
        xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, win, 0, nullptr);
        {
            tw::x11::ScreenImage image(*conn, kW, kH, true);
            uint32_t* p = image.pixels();
            for (int i = 0; i < kW * kH; i++)
                p[i] = 0x5454FC;
            image.put(win, gc, 0, 0, kW, kH); // returns once the server has the pixels
            state.SetIterationTime(seconds_since(start));
        }
        xcb_free_gc(c, gc);
        xcb_destroy_window(c, win);
        conn->sync();
    }
}

void print_ratio(const tw::bench::SampleReporter& r, const char* what, const char* ours,
                 const char* reference, double goal) {
    const tw::bench::Samples *a = r.find(ours), *b = r.find(reference);
    if (a == nullptr || b == nullptr) return;
    const double ratio = a->median_ns() / b->median_ns();
    std::printf("%-34s %9.2f ms vs %9.2f ms  ratio %5.2f  goal <= %.1f  %s\n", what,
                a->median_ns() / 1e6, b->median_ns() / 1e6, ratio, goal,
                ratio <= goal ? "met" : "NOT met");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--headless-child") {
        twtest_use_headless();
        const double s = bgi_first_frame();
        return write(std::atoi(argv[2]), &s, sizeof s) == sizeof s ? 0 : 1;
    }
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "first_frame_bench needs a display (scripts/e2e/bench.sh)\n");
        return 1;
    }
    benchmark::RegisterBenchmark("first_frame/x11", BM_FirstFrameX)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("first_frame/headless", BM_FirstFrameHeadless, argv[0])
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("first_frame/xcb_shm", BM_FirstFrameXcbShm)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    tw::bench::SampleReporter collector;
    if (!tw::bench::run_benchmarks(argc, argv, collector)) return 1;
    std::printf("\nfirst frame of a 640 x 480 window until the server has it (medians):\n");
    print_ratio(collector, "x11 / headless", "first_frame/x11/manual_time",
                "first_frame/headless/manual_time", 2.0);
    print_ratio(collector, "x11 / plain xcb + shm", "first_frame/x11/manual_time",
                "first_frame/xcb_shm/manual_time", 1.5);
    benchmark::Shutdown();
    return 0;
}
