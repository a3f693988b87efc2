/* PALROT.C -- rings drawn once in colours 1 to 15, then animated only by
   turning the palette; a last colour set through the VGA's colour
   registers with setrgbpalette. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <dos.h>

void main()
{
    int gd = DETECT, gm, i, step, first;
    struct palettetype pal;

    initgraph(&gd, &gm, "");
    for (i = 15; i >= 1; i--) {
        setfillstyle(SOLID_FILL, i);
        setcolor(i);
        fillellipse(320, 240, i * 14, i * 14);
    }
    getpalette(&pal);
    for (step = 0; step < 5; step++) {
        first = pal.colors[1];
        for (i = 1; i < 15; i++)
            pal.colors[i] = pal.colors[i + 1];
        pal.colors[15] = first;
        setallpalette(&pal);
        delay(30);
    }
    /* colour 1 now shows what colour 6 showed: brown's code */
    printf("centre colour %d shows code %d\n", getpixel(320, 240), pal.colors[1]);
    getch();
    setrgbpalette(pal.colors[1], 255, 128, 0);
    getch();
    closegraph();
}
