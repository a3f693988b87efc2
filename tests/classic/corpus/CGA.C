/* Written for CGA: 320 x 200 in four colours */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

int main()
{
    int gd = CGA, gm = CGAC1, mx, my;
    initgraph(&gd, &gm, "");
    if (graphresult() != grOk) return 1;
    mx = getmaxx();
    my = getmaxy();
    setcolor(3);
    rectangle(0, 0, mx, my);
    setfillstyle(SOLID_FILL, 1);
    bar(10, 10, mx / 2, my / 2);
    getch();
    closegraph();
    printf("cga %d x %d, %d colours\n", mx + 1, my + 1, getmaxcolor() + 1);
    return 0;
}
