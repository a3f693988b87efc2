#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

void main()
{
    int gd = DETECT, gm, i, maxc;
    struct palettetype pal, orig;
    char s[40];

    initgraph(&gd, &gm, "");
    maxc = getmaxcolor();
    getpalette(&orig);
    for (i = 0; i <= maxc; i++) {
        setfillstyle(SOLID_FILL, i);
        bar(i * 40, 100, i * 40 + 39, 300);
    }
    sprintf(s, "%d colours, palette size %d", maxc + 1, orig.size);
    outtextxy(10, 10, s);
    getch();
    /* cycle the palette a few times */
    getpalette(&pal);
    for (i = 0; i < 16; i++) {
        int j, first = pal.colors[1];
        for (j = 1; j < maxc; j++) pal.colors[j] = pal.colors[j + 1];
        pal.colors[maxc] = first;
        setallpalette(&pal);
        delay(20);
    }
    setallpalette(&orig);
    setpalette(BLUE, EGA_RED);
    setbkcolor(GREEN);
    for (i = 0; i <= maxc; i++) {
        setfillstyle(SOLID_FILL, i);
        bar(i * 40, 320, i * 40 + 39, 400);
    }
    getch();
    closegraph();
}
