/* Shooting target */
#include <GRAPHICS.H>
#include <CONIO.H>
#include <STDIO.H>

void main()
{
    int gd = DETECT, gm, r, c = 0;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    for (r = 200; r > 0; r -= 25) {
        setfillstyle(SOLID_FILL, c ? WHITE : LIGHTRED);
        setcolor(BLACK);
        fillellipse(getmaxx() / 2, getmaxy() / 2, r, r);
        c = !c;
    }
    outtextxy(10, 10, "TARGET");
    getch();
    closegraph();
}
