/* Basic shapes - lab 1 */
#include <graphics.h>
#include <stdlib.h>
#include <stdio.h>
#include <conio.h>

void main()
{
    int gdriver = DETECT, gmode, errorcode;
    int midx, midy;

    initgraph(&gdriver, &gmode, "C:\\TC\\BGI");
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(errorcode));
        printf("Press any key to halt:");
        getch();
        exit(1);
    }
    midx = getmaxx() / 2;
    midy = getmaxy() / 2;

    setcolor(getmaxcolor());
    rectangle(10, 10, getmaxx() - 10, getmaxy() - 10);
    setcolor(YELLOW);
    circle(midx, midy, 100);
    setcolor(LIGHTGREEN);
    line(10, 10, getmaxx() - 10, getmaxy() - 10);
    setcolor(LIGHTCYAN);
    ellipse(midx, midy, 0, 360, 150, 60);
    setcolor(LIGHTRED);
    arc(midx, midy, 0, 180, 120);
    setfillstyle(SOLID_FILL, BLUE);
    bar(20, 20, 80, 60);
    setcolor(WHITE);
    outtextxy(midx - 60, getmaxy() - 30, "Press any key...");
    getch();
    closegraph();
}
