// The same BGI loops built for Linux and for Windows, timed by themselves in
// a 500 x 500 window of the display:
//   bgi-loops putpixel <count>  putpixel calls over the window, 16 colours
//   bgi-loops demo <count>      frames of the animation demo (no delay),
//                               each swapped and on the screen
// Prints the seconds the loop took.
#include "demo_scene.h"

#include <graphics.h>
#include <tarnwick_test.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bgi-loops putpixel|demo <count>\n");
        return 2;
    }
    const long count = std::atol(argv[2]);
    const int window = initwindow(500, 500, "loops");
    twtest_wait_idle(window, 5000);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (std::strcmp(argv[1], "putpixel") == 0) {
        for (long i = 0; i < count; i++)
            putpixel(static_cast<int>(i % 500), static_cast<int>(i / 500 % 500),
                     static_cast<int>(i % 16));
        twtest_wait_idle(window, 5000);
    } else {
        tw::bench::DemoScene scene;
        int page = 0;
        for (long i = 0; i < count; i++) {
            scene.draw(page);
            page = 1 - page;
            swapbuffers();
            twtest_wait_idle(window, 5000);
            scene.step();
        }
    }
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.9f\n", s);
    std::fflush(stdout);
    closegraph(window);
    return 0;
}
