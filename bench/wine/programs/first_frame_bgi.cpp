// Windows program: initwindow, a bar, and the window's thread idle with its
// first paint presented (SetDIBitsToDevice returned); prints the seconds.
#include <graphics.h>
#include <tarnwick_test.h>

#include <chrono>
#include <cstdio>

int main() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const int window = initwindow(640, 480, "first frame");
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    bar(10, 10, 630, 470);
    twtest_wait_idle(window, 5000);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.9f\n", s);
    std::fflush(stdout);
    closegraph(window);
    return 0;
}
