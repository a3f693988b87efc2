// DDA and Bresenham side by side, with a patterned frame
#include <graphics.h>
#include <conio.h>
#include <math.h>
#include <stdio.h>

int x1, y1, x2, y2;
char frame[8] = {0xFF, 0x81, 0xBD, 0xA5, 0xA5, 0xBD, 0x81, 0xFF};

int round_off(float v) { return (int)floor(v + 0.5); }

void dda(int color)
{
    int dx = x2 - x1, dy = y2 - y1, steps, k;
    float x = x1, y = y1, xi, yi;
    steps = abs(dx) > abs(dy) ? abs(dx) : abs(dy);
    xi = dx / (float)steps;
    yi = dy / (float)steps;
    putpixel(round_off(x), round_off(y), color);
    for (k = 0; k < steps; k++) {
        x += xi;
        y += yi;
        putpixel(round_off(x), round_off(y), color);
    }
}

int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "C:\\TURBOC3\\BGI");
    setfillpattern(frame, DARKGRAY);
    bar(0, 0, getmaxx(), 40);
    x1 = 50; y1 = 100; x2 = 590; y2 = 400;
    dda(LIGHTGREEN);
    y1 = 400; y2 = 100;
    dda(LIGHTRED);
    getch();
    closegraph();
    printf("%d %d\n", x1, y1);
    return 0;
}
