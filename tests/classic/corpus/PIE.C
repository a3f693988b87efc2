#include <graphics.h>
#include <conio.h>
#include <stdio.h>
#include <math.h>

char pattern[8] = {0x00, 0x70, 0x20, 0x27, 0x25, 0x27, 0x04, 0x04};

void main()
{
    int gd = DETECT, gm, i, start = 0, end;
    int share[5] = {30, 25, 20, 15, 10};
    struct arccoordstype ac;
    char label[8];

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    for (i = 0; i < 5; i++) {
        end = start + share[i] * 360 / 100;
        if (i == 4)
            setfillpattern(pattern, YELLOW);
        else
            setfillstyle(i + 1, i + 1);
        pieslice(200, 240, start, end, 150);
        arc(200, 240, start, (start + end) / 2, 170);
        getarccoords(&ac);
        sprintf(label, "%d%%", share[i]);
        outtextxy(ac.xend, ac.yend, label);
        start = end;
    }
    setfillstyle(HATCH_FILL, LIGHTRED);
    sector(500, 240, 0, 270, 100, 60);
    getch();
    closegraph();
}
