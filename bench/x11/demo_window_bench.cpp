// The animation demo in a real X window (1920 x 1080 by default): how many
// of its frames reach the X server each second, what the window thread
// spends on them, and how long a frame takes from swapbuffers until the
// server has its pixels. Needs a display: scripts/e2e/bench.sh starts Xvfb.
//
// Three ways of pacing the program's thread:
//   50 Hz   frames on a 20 ms schedule, as a program pacing itself to the
//           clock draws them: the goal of 50 frames a second
//   demo    the demo as written: draw, delay(20), swap (below 50 frames a
//           second by its drawing time)
//   unpaced no wait at all: what the window thread keeps up with
//
// A frame counts as shown when a present begins after its swap and before
// the next swap; its latency runs from the swap to the end of that present
// (the server has read the pixels). Every figure is the median of the runs.
//
//   demo_window_bench [--seconds=S] [--runs=N] [--size=WxH]
// The X server's own CPU is read from /proc when TW_BENCH_SERVER_PID names
// it.
#include "backend/x11/connection.h"
#include "backend/x11/present_log.h"

#include "demo_scene.h"
#include "run_samples.h"

#include <graphics.h>
#include <tarnwick_test.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using tw::bench::median;
using Clock = std::chrono::steady_clock;

enum class Pace { Hz50, Demo, Unpaced };

const char* pace_name(Pace p) {
    switch (p) {
    case Pace::Hz50:
        return "50 Hz schedule";
    case Pace::Demo:
        return "demo (delay 20)";
    case Pace::Unpaced:
        return "unpaced";
    }
    return "";
}

struct Run {
    double frames_per_s = 0;   // frames shown per second
    double program_fps = 0;    // frames the program swapped per second
    double dropped = 0;        // swapped frames never shown on their own
    double window_cpu = 0;     // window thread CPU over wall time
    double latency_ms = 0;     // median swap to server
    double latency_p95_ms = 0; // 95th percentile
    double present_ms = 0;     // median time of one present
    double presents_per_frame = 0;
    double server_cpu = -1; // the X server's CPU over wall time, -1 unknown
};

double thread_cpu_s() {
    const int64_t ns = tw::x11::present_log_thread_cpu_ns();
    return ns < 0 ? 0 : static_cast<double>(ns) / 1e9;
}

// utime + stime of process `pid` in seconds, -1 when unknown.
double process_cpu_s(long pid) {
    if (pid <= 0) return -1;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // Fields after the command name in parentheses (which may hold spaces).
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::vector<std::string> f;
    size_t i = close + 2;
    while (i < line.size()) {
        size_t j = line.find(' ', i);
        if (j == std::string::npos) j = line.size();
        f.push_back(line.substr(i, j - i));
        i = j + 1;
    }
    if (f.size() < 13) return -1;
    // f[0] is field 3 (state); utime and stime are fields 14 and 15.
    return (std::stod(f[11]) + std::stod(f[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

int64_t ns(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

Run run_once(int window, tw::bench::DemoScene& scene, Pace pace, double seconds, long server_pid) {
    constexpr auto period = std::chrono::milliseconds(20);
    std::vector<int64_t> swaps;
    swaps.reserve(static_cast<size_t>(seconds * 2000) + 16);
    twtest_wait_idle(window, 5000);
    const uint64_t first = tw::x11::present_log_count();
    const double cpu0 = thread_cpu_s(), server0 = process_cpu_s(server_pid);
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto tick = start;
    int page = 0;
    while (Clock::now() < end) {
        scene.draw(page);
        if (pace == Pace::Demo) delay(20);
        if (pace == Pace::Hz50) {
            tick += period;
            std::this_thread::sleep_until(tick);
        }
        page = 1 - page;
        swaps.push_back(ns(Clock::now()));
        swapbuffers();
        scene.step();
    }
    // The last frame's paint belongs to the run.
    twtest_wait_idle(window, 5000);
    const auto stop = Clock::now();
    const double wall = std::chrono::duration<double>(stop - start).count();
    const double cpu = thread_cpu_s() - cpu0;
    const double server1 = process_cpu_s(server_pid);
    const uint64_t last = tw::x11::present_log_count();

    std::vector<tw::x11::PresentRecord> presents;
    for (uint64_t i = first; i < last; i++) {
        tw::x11::PresentRecord r;
        if (tw::x11::present_log_get(i, r)) presents.push_back(r);
    }
    std::vector<double> latency, cost;
    for (const auto& p : presents)
        cost.push_back((p.end_ns - p.begin_ns) / 1e6);
    size_t next = 0;
    long dropped = 0;
    for (size_t i = 0; i < swaps.size(); i++) {
        while (next < presents.size() && presents[next].begin_ns < swaps[i])
            next++;
        const int64_t until = i + 1 < swaps.size() ? swaps[i + 1] : INT64_MAX;
        if (next < presents.size() && presents[next].begin_ns < until)
            latency.push_back((presents[next].end_ns - swaps[i]) / 1e6);
        else
            dropped++;
    }
    Run r;
    r.frames_per_s = static_cast<double>(latency.size()) / wall;
    r.program_fps = static_cast<double>(swaps.size()) / wall;
    r.dropped = static_cast<double>(dropped);
    r.window_cpu = cpu / wall;
    r.latency_ms = median(latency);
    r.latency_p95_ms = percentile(latency, 0.95);
    r.present_ms = median(cost);
    r.presents_per_frame =
        swaps.empty() ? 0
                      : static_cast<double>(presents.size()) / static_cast<double>(swaps.size());
    if (server0 >= 0 && server1 >= 0) r.server_cpu = (server1 - server0) / wall;
    return r;
}

// Each field the median of the runs.
Run medians(const std::vector<Run>& runs) {
    auto med = [&](double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs)
            v.push_back(r.*field);
        return median(v);
    };
    Run m;
    m.frames_per_s = med(&Run::frames_per_s);
    m.program_fps = med(&Run::program_fps);
    m.dropped = med(&Run::dropped);
    m.window_cpu = med(&Run::window_cpu);
    m.latency_ms = med(&Run::latency_ms);
    m.latency_p95_ms = med(&Run::latency_p95_ms);
    m.present_ms = med(&Run::present_ms);
    m.presents_per_frame = med(&Run::presents_per_frame);
    m.server_cpu = med(&Run::server_cpu);
    return m;
}

bool option(const char* arg, const char* name, std::string& value) {
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
    value = arg + n + 1;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 3;
    int runs = 5, width = 1920, height = 1080;
    for (int i = 1; i < argc; i++) {
        std::string v;
        if (option(argv[i], "--seconds", v))
            seconds = std::max(0.5, std::atof(v.c_str()));
        else if (option(argv[i], "--runs", v))
            runs = std::max(1, std::atoi(v.c_str()));
        else if (option(argv[i], "--size", v) &&
                 std::sscanf(v.c_str(), "%dx%d", &width, &height) == 2)
            ;
        else {
            std::fprintf(stderr, "usage: %s [--seconds=S] [--runs=N] [--size=WxH]\n", argv[0]);
            return 2;
        }
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "demo_window_bench: no X display (scripts/e2e/bench.sh starts one)\n");
        return 1;
    }
    std::string screen = "?";
    if (auto conn = tw::x11::Connection::open()) {
        screen = std::to_string(conn->format().depth()) + "-bit screen, " +
                 (conn->format().native() ? "rows sent as they are" : "rows converted") +
                 (conn->has_shm() ? ", MIT-SHM offered" : ", no MIT-SHM");
    }
    const char* pid_text = std::getenv("TW_BENCH_SERVER_PID");
    const long server_pid = pid_text ? std::atol(pid_text) : 0;

    int window = initwindow(width, height, "demo", 0, 0);
    twtest_wait_idle(window, 5000);
    if (tw::x11::present_log_count() == 0) {
        std::fprintf(stderr, "demo_window_bench: the window is not on the X display\n");
        return 1;
    }
    tw::bench::DemoScene scene;
    const Pace paces[] = {Pace::Hz50, Pace::Demo, Pace::Unpaced};
    Run result[3];
    for (int p = 0; p < 3; p++) {
        std::vector<Run> samples;
        for (int i = 0; i < runs; i++)
            samples.push_back(run_once(window, scene, paces[p], seconds, server_pid));
        result[p] = medians(samples);
    }
    closegraph(window);

    std::printf("\nThe demo in an X window of %d x %d on %s (%s): medians of %d runs of %.1f s\n",
                width, height, display, screen.c_str(), runs, seconds);
    std::printf("%-16s %8s %8s %8s %9s %11s %10s %9s %9s %8s\n", "pacing", "swapped", "shown",
                "dropped", "presents", "window", "swap->srv", "p95", "present", "X server");
    std::printf("%-16s %8s %8s %8s %9s %11s %10s %9s %9s %8s\n", "", "frames/s", "frames/s",
                "per run", "per frame", "thread CPU", "median ms", "ms", "ms", "CPU");
    for (int p = 0; p < 3; p++) {
        const Run& r = result[p];
        char server[16] = "-";
        if (r.server_cpu >= 0) std::snprintf(server, sizeof server, "%.1f%%", r.server_cpu * 100);
        std::printf("%-16s %8.1f %8.1f %8.0f %9.2f %10.1f%% %10.2f %9.2f %9.2f %8s\n",
                    pace_name(paces[p]), r.program_fps, r.frames_per_s, r.dropped,
                    r.presents_per_frame, r.window_cpu * 100, r.latency_ms, r.latency_p95_ms,
                    r.present_ms, server);
    }
    const Run& hz = result[0];
    const bool fps_met = hz.frames_per_s >= 49.5 && hz.dropped == 0;
    const bool cpu_met = hz.window_cpu < 0.10;
    // One frame of a 60 Hz display.
    const bool latency_met = hz.latency_p95_ms < 1000.0 / 60;
    std::printf(
        "\ngoal                                          measured (50 Hz schedule)   met\n");
    std::printf("50 frames a second shown, none dropped        %5.1f frames/s, %.0f dropped  %s\n",
                hz.frames_per_s, hz.dropped, fps_met ? "yes" : "no");
    std::printf("window thread under 10%% of a core             %5.1f%%                      %s\n",
                hz.window_cpu * 100, cpu_met ? "yes" : "no");
    std::printf("swapbuffers to the server under one 60 Hz\n"
                "display frame (16.7 ms) when the thread idles  %5.2f ms median, %.2f p95  %s\n",
                hz.latency_ms, hz.latency_p95_ms, latency_met ? "yes" : "no");
    return fps_met && cpu_met && latency_met ? 0 : 3;
}
