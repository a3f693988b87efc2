/* National flag with a wheel of 24 spokes; bioskey waits for Esc */
#include <graphics.h>
#include <bios.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

int main()
{
    int gd = DETECT, gm, i, key;
    double a;
    if (registerbgidriver(EGAVGA_driver) < 0) exit(1);
    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    rectangle(100, 100, 460, 340);
    line(100, 180, 460, 180);
    line(100, 260, 460, 260);
    line(100, 100, 100, 460);
    setfillstyle(SOLID_FILL, LIGHTRED);
    floodfill(101, 101, WHITE);
    setfillstyle(SOLID_FILL, WHITE);
    floodfill(101, 181, WHITE);
    setfillstyle(SOLID_FILL, GREEN);
    floodfill(101, 261, WHITE);
    setcolor(BLUE);
    circle(280, 220, 38);
    for (i = 0; i < 24; i++) {
        a = i * 2 * M_PI / 24;
        line(280, 220, 280 + (int)(38 * cos(a)), 220 + (int)(38 * sin(a)));
    }
    do {
        key = bioskey(0);
    } while ((key & 0xFF) != 27);
    closegraph();
    return 0;
}
