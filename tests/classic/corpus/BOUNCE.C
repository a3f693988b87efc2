#include<stdio.h>
#include<conio.h>
#include<graphics.h>
#include<dos.h>

int main()
{
    int gd = DETECT, gm;
    int x = 100, y = 100, dx = 4, dy = 3, r = 20;
    int maxx, maxy;
    initgraph(&gd, &gm, "c:\\turboc3\\bgi");
    maxx = getmaxx();
    maxy = getmaxy();
    while (!kbhit()) {
        cleardevice();
        setcolor(WHITE);
        rectangle(0, 0, maxx, maxy);
        setcolor(RED);
        setfillstyle(SOLID_FILL, RED);
        circle(x, y, r);
        floodfill(x, y, RED);
        x += dx;
        y += dy;
        if (x + r >= maxx || x - r <= 0) dx = -dx;
        if (y + r >= maxy || y - r <= 0) dy = -dy;
        delay(10);
    }
    getch();
    closegraph();
    printf("ball stopped at %d %d\n", x > 0, y > 0);
    return 0;
}
