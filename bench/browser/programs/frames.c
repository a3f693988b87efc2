/* Times itself: frames of the demo drawn as fast as they go (no delay), or
 * with TW_BENCH_PUTPIXEL a putpixel loop over the window; prints the
 * seconds of one frame or one pixel, then ends. The same source runs
 * natively and in the browser, where the first runs of each function go
 * through the engine's baseline compiler: they warm up first. */
#include <graphics.h>
#include <math.h>
#include <stdio.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

#ifndef TW_BENCH_PUTPIXEL
static void frame(int n) {
    int mx = getmaxx(), my = getmaxy();
    int r = 5 + (n * 5) % (mx / 2);
    cleardevice();
    setcolor(LIGHTBLUE);
    for (int i = 0; i < 40; i++)
        circle((int)(mx / 5 * cos(i * 3.141592653589793 / 18.0)) + mx / 2,
               (int)(mx / 5 * sin(i * 3.141592653589793 / 18.0)) + mx / 2, 50);
    setcolor(YELLOW);
    circle((n * 7) % mx, (n * 5) % my, 5 + n % 25);
    setcolor(LIGHTGREEN);
    rectangle(mx / 2 - r, my / 2 - r, mx / 2 + r, my / 2 + r);
    rectangle(mx / 2 - r + 3, my / 2 - r + 3, mx / 2 + r - 3, my / 2 + r - 3);
    outtextxy((n * 3) % (mx - 200), (n * 2) % (my - 20), "Uso de doble buffer");
}
#endif

int main(void) {
    initwindow(500, 500, "Benchmark");
    int page = 0;
#ifdef TW_BENCH_PUTPIXEL
    const int warm = 4, rounds = 8;
    double start = 0;
    for (int k = 0; k < warm + rounds; k++) {
        if (k == warm) start = now();
        for (int y = 0; y < 500; y++)
            for (int x = 0; x < 500; x++)
                putpixel(x, y, (x + y + k) & 15);
    }
    printf("seconds %.12f\n", (now() - start) / (rounds * 500.0 * 500.0));
#else
    const int warm = 1000, frames = 2000;
    double start = 0;
    for (int n = 0; n < warm + frames; n++) {
        if (n == warm) start = now();
        setvisualpage(page);
        setactivepage(1 - page);
        frame(n);
        page = 1 - page;
        swapbuffers();
    }
    printf("seconds %.12f\n", (now() - start) / frames);
#endif
    fflush(stdout);
    closegraph();
    return 0;
}
