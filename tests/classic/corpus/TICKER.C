/* TICKER.C - a stopwatch driven by the timer interrupt: the handler hooked
   on vector 1Ch counts the 18.2 ticks a second, the main loop draws. */
#include <dos.h>
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

#ifdef __cplusplus
#define __CPPARGS ...
#else
#define __CPPARGS
#endif

void interrupt (*oldtick)(__CPPARGS);
volatile unsigned long ticks = 0;

void interrupt newtick(__CPPARGS)
{
    ticks++;
    oldtick();
}

int main(void)
{
    int gd = DETECT, gm, x = 0;
    unsigned long seen;
    char msg[40];

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    rectangle(49, 199, 591, 241);
    oldtick = getvect(0x1C);
    disable();
    setvect(0x1C, newtick);
    enable();
    while (ticks < 10)          /* about half a second */
        ;
    seen = ticks;
    setvect(0x1C, oldtick);
    setfillstyle(SOLID_FILL, LIGHTGREEN);
    for (x = 0; x < (int)seen && x < 20; x++)
        bar(50 + x * 27, 200, 50 + x * 27 + 25, 240);
    sprintf(msg, "%lu ticks", seen);
    outtextxy(50, 260, msg);
    getch();
    closegraph();
    printf("counted %lu ticks, then %s\n", seen, ticks == seen ? "stopped" : "went on");
    return 0;
}
