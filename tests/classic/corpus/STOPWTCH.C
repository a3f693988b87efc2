/* STOPWTCH.C -- a stopwatch on the BIOS timer tick (18.2 a second). */
#include <graphics.h>
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

#define TICKS_PER_DAY 0x1800B0L

int main(void)
{
    int gd = DETECT, gm, w;
    long start, ticks = 0;
    char buf[40];

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    rectangle(99, 199, 541, 241);
    start = biostime(0, 0L);
    while (!kbhit()) {
        ticks = biostime(0, 0L) - start;
        if (ticks < 0)
            ticks += TICKS_PER_DAY;    /* past midnight */
        w = (int)(ticks * 4);
        if (w > 440) w = 440;
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        bar(100, 200, 100 + w, 240);
        sprintf(buf, "%ld.%ld s", ticks * 10 / 182, ticks * 100 / 182 % 10);
        setfillstyle(SOLID_FILL, BLACK);
        bar(280, 150, 400, 170);
        outtextxy(300, 160, buf);
        delay(50);
    }
    getch();
    closegraph();
    printf("elapsed %ld ticks\n", ticks);
    return 0;
}
