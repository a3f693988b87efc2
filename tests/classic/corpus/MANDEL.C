/* Mandelbrot set */
#include <graphics.h>
#include <conio.h>

#define MAXITER 64

int main(void)
{
    int gd = DETECT, gm, x, y, i, maxx, maxy, maxc;
    double cr, ci, zr, zi, t;

    initgraph(&gd, &gm, "");
    maxx = getmaxx();
    maxy = getmaxy();
    maxc = getmaxcolor();
    for (y = 0; y <= maxy; y++) {
        for (x = 0; x <= maxx; x++) {
            cr = -2.0 + x * 3.0 / maxx;
            ci = -1.2 + y * 2.4 / maxy;
            zr = zi = 0;
            for (i = 0; i < MAXITER && zr * zr + zi * zi < 4.0; i++) {
                t = zr * zr - zi * zi + cr;
                zi = 2 * zr * zi + ci;
                zr = t;
            }
            putpixel(x, y, i == MAXITER ? BLACK : 1 + i % maxc);
        }
        if (kbhit()) break;
    }
    getch();
    closegraph();
    return 0;
}
