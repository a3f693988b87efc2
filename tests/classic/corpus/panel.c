/* A game screen with a score panel in its own viewport */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <dos.h>

/* Saves the caller's viewport, draws the panel in a strip of its own and restores the viewport, so
   main can call this between its own drawing steps and keep its coordinates. */
void score(int s)
{
    char buf[20];
    struct viewporttype vp;
    getviewsettings(&vp);
    setviewport(0, 0, 639, 29, 1);
    setbkcolor(BLACK);
    /* This clears the strip alone; cleardevice would wipe the playing field too. */
    clearviewport();
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 639, 29);
    sprintf(buf, "Score: %d", s);
    setcolor(WHITE);
    outtextxy(10, 10, buf);
    setviewport(vp.left, vp.top, vp.right, vp.bottom, vp.clip);
}

int main()
{
    int gd = DETECT, gm, i;
    initgraph(&gd, &gm, "");
    /* Coordinates now count from (20, 40) in an area of 600 by 420, so the rectangle below runs
       along its border. */
    setviewport(20, 40, 619, 459, 1);
    setcolor(WHITE);
    rectangle(0, 0, 599, 419);
    for (i = 0; i <= 5; i++) {
        score(i * 100);
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        bar(10 + i * 90, 300, 80 + i * 90, 400);
        circle(650, 100, 30); /* clipped away */
        delay(30);
    }
    setviewport(320, 200, 639, 479, 0);
    setcolor(YELLOW);
    line(0, 0, 400, 0); /* not clipped: clip is off */
    getch();
    closegraph();
    return 0;
}
