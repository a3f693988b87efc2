/* Analog clock */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <math.h>
#include <time.h>
#include <stdio.h>

#define PI 3.14159265

void hand(int cx, int cy, int len, double angle, int color)
{
    setcolor(color);
    line(cx, cy, cx + (int)(len * sin(angle)), cy - (int)(len * cos(angle)));
}

int main(void)
{
    int gd = DETECT, gm, i, cx, cy;
    time_t t;
    struct tm *now;
    char num[4];

    initgraph(&gd, &gm, "");
    cx = getmaxx() / 2;
    cy = getmaxy() / 2;
    while (!kbhit()) {
        time(&t);
        now = localtime(&t);
        cleardevice();
        setcolor(WHITE);
        circle(cx, cy, 200);
        circle(cx, cy, 202);
        settextjustify(CENTER_TEXT, CENTER_TEXT);
        for (i = 1; i <= 12; i++) {
            sprintf(num, "%d", i);
            outtextxy(cx + (int)(180 * sin(i * PI / 6)), cy - (int)(180 * cos(i * PI / 6)), num);
        }
        hand(cx, cy, 100, (now->tm_hour % 12 + now->tm_min / 60.0) * PI / 6, LIGHTRED);
        hand(cx, cy, 150, now->tm_min * PI / 30, LIGHTGREEN);
        hand(cx, cy, 170, now->tm_sec * PI / 30, YELLOW);
        setfillstyle(SOLID_FILL, WHITE);
        fillellipse(cx, cy, 5, 5);
        delay(1000);
    }
    getch();
    closegraph();
    return 0;
}
