// The two platform calls every drawing operation of the library makes: the
// drawing lock (WaitForSingleObject + ReleaseMutex) and InvalidateRect on a
// window that is already marked. Each is shown next to a std::recursive_mutex
// lock/unlock pair; the "ratio" counter is ns per call over the reference.
#include "kernel/object.h"
#include "tarnwick_test.h"
#include "twplatform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <mutex>

namespace {

double reference_ns = 0;

// ns per std::recursive_mutex lock/unlock pair, measured once.
double recursive_mutex_ns() {
    if (reference_ns > 0) return reference_ns;
    std::recursive_mutex m;
    constexpr int kRounds = 5'000'000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        m.lock();
        benchmark::ClobberMemory();
        m.unlock();
    }
    auto t1 = std::chrono::steady_clock::now();
    reference_ns = std::chrono::duration<double, std::nano>(t1 - t0).count() / kRounds;
    return reference_ns;
}

using Clock = std::chrono::steady_clock;

// Adds "ratio": ns per iteration of the loop that started at `t0`, divided
// by the reference pair's ns.
void report_ratio(benchmark::State& state, Clock::time_point t0) {
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count() /
                      static_cast<double>(state.iterations());
    state.counters["reference_ns"] = recursive_mutex_ns();
    state.counters["ratio"] = ns / recursive_mutex_ns();
}

void BM_RecursiveMutexPair(benchmark::State& state) {
    std::recursive_mutex m;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        m.lock();
        benchmark::ClobberMemory();
        m.unlock();
    }
    report_ratio(state, t0);
}
BENCHMARK(BM_RecursiveMutexPair);

void BM_WaitReleaseMutexPair(benchmark::State& state) {
    HANDLE m = CreateMutexA(nullptr, FALSE, nullptr);
    const auto t0 = Clock::now();
    for (auto _ : state) {
        WaitForSingleObject(m, 5000);
        benchmark::ClobberMemory();
        ReleaseMutex(m);
    }
    CloseHandle(m);
    report_ratio(state, t0);
}
BENCHMARK(BM_WaitReleaseMutexPair);

void BM_HandleLookup(benchmark::State& state) {
    HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    const auto t0 = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::handle_lookup(e, tw::ObjKind::Event));
    report_ratio(state, t0);
    CloseHandle(e);
}
BENCHMARK(BM_HandleLookup);

LRESULT CALLBACK plain_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}

void BM_InvalidateRectAlreadyDirty(benchmark::State& state) {
    twtest_use_headless();
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = plain_proc;
    wc.lpszClassName = "TwBenchWindow";
    RegisterClassExA(&wc);
    HWND h = CreateWindowExA(0, "TwBenchWindow", "bench", WS_CAPTION, 0, 0, 646, 506, nullptr,
                             nullptr, nullptr, nullptr);
    RECT r{10, 10, 20, 20};
    InvalidateRect(h, nullptr, FALSE);
    const auto t0 = Clock::now();
    for (auto _ : state) {
        InvalidateRect(h, &r, FALSE);
        benchmark::ClobberMemory();
    }
    DestroyWindow(h);
    report_ratio(state, t0);
}
BENCHMARK(BM_InvalidateRectAlreadyDirty);

} // namespace

BENCHMARK_MAIN();
