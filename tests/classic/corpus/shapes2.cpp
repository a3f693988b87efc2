// Star, closed polygon and stacked 3D bars
#include <graphics.h>
#include <math.h>

int main()
{
    initwindow(640, 480, "Polygons");
    int star[12];
    for (int i = 0; i < 5; i++) {
        // Steps of 144 degrees skip every second tip of a pentagon, which gives the star. The
        // start at -90 degrees is the top, (160, 80), as y grows downwards.
        double a = -M_PI / 2 + i * 4 * M_PI / 5;
        star[2 * i] = 160 + (int)(120 * cos(a));
        star[2 * i + 1] = 200 + (int)(120 * sin(a));
    }
    star[10] = star[0];
    star[11] = star[1];
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, YELLOW);
    fillpoly(5, star);
    int hex[14];
    for (int i = 0; i < 6; i++) {
        hex[2 * i] = 450 + (int)(80 * cos(i * M_PI / 3));
        hex[2 * i + 1] = 150 + (int)(80 * sin(i * M_PI / 3));
    }
    hex[12] = hex[0];
    hex[13] = hex[1];
    setcolor(LIGHTCYAN);
    // drawpoly does not close the shape itself, so the six corners need a seventh point equal to
    // the first.
    drawpoly(7, hex);
    setfillstyle(SOLID_FILL, RED);
    // The last argument turns the top face off here, because the green bar stands on this one at y
    // = 380.
    bar3d(400, 380, 450, 440, 10, 0);
    setfillstyle(SOLID_FILL, GREEN);
    bar3d(400, 320, 450, 380, 10, 1);
    getch();
    closegraph();
    return 0;
}
