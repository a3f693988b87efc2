/* Palette games: the default palette, a grey ramp with setrgbpalette and
   colours cycled through setpalette until a key is hit. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <dos.h>

int main(void)
{
    int gd = DETECT, gm, i, n, maxc, t, frames = 0;
    struct palettetype pal, *def;

    initgraph(&gd, &gm, "");
    maxc = getmaxcolor();
    n = getpalettesize();
    def = getdefaultpalette();
    getpalette(&pal);
    printf("colors %d size %d default %d first %d last %d\n", maxc, n, def->size,
           def->colors[1], def->colors[15]);

    /* the sixteen colours as they start */
    for (i = 0; i <= maxc; i++) {
        setfillstyle(SOLID_FILL, i);
        bar(i * 40, 0, i * 40 + 39, 100);
    }

    /* colour 1 becomes a grey ramp, one step per bar */
    for (i = 0; i < 16; i++) {
        setrgbpalette(1, i * 16, i * 16, i * 16);
        setfillstyle(SOLID_FILL, 1);
        bar(i * 40, 120, i * 40 + 39, 220);
    }
    setrgbpalette(1, 0, 0, 42 * 4);

    /* cycle colours 9..14 */
    while (!kbhit()) {
        t = pal.colors[9];
        for (i = 9; i < 14; i++)
            pal.colors[i] = pal.colors[i + 1];
        pal.colors[14] = t;
        for (i = 9; i <= 14; i++)
            setpalette(i, pal.colors[i]);
        for (i = 9; i <= 14; i++) {
            setfillstyle(SOLID_FILL, i);
            bar((i - 9) * 100, 260, (i - 9) * 100 + 99, 360);
        }
        frames++;
        delay(50);
    }
    getch();

    /* back to the start */
    setallpalette(def);
    setfillstyle(SOLID_FILL, 9);
    bar(0, 380, 639, 479);
    getpalette(&pal);
    printf("cycled %s, colour 9 is %d again\n", frames > 2 ? "yes" : "no", pal.colors[9]);
    getch();
    closegraph();
    return 0;
}
