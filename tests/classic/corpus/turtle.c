/* Square spiral with relative moves; outtext follows the current position */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

int main()
{
    int gd = DETECT, gm, i, len = 10;
    char buf[40];
    initgraph(&gd, &gm, "");
    moveto(320, 240);
    setcolor(LIGHTGREEN);
    /* Sides two apart differ by 16, so each round of four moves the pen by -16, -16; ten rounds
       take it from 320, 240 to 160, 80. */
    for (i = 0; i < 40; i++) {
        switch (i % 4) {
        case 0: linerel(len, 0); break;
        case 1: linerel(0, len); break;
        case 2: linerel(-len, 0); break;
        case 3: linerel(0, -len); break;
        }
        len += 8;
    }
    /* Must be read before the moveto below changes the position. */
    sprintf(buf, "end %d %d", getx(), gety());
    setcolor(WHITE);
    moveto(10, 10);
    outtext("Spiral ");
    outtext(buf);
    settextjustify(RIGHT_TEXT, TOP_TEXT);
    outtextxy(getmaxx() - 5, 460, "right aligned");
    moveto(100, 400);
    lineto(200, 420);
    /* Moves without drawing, so the next line starts at 210, 420. */
    moverel(10, 0);
    lineto(300, 400);
    getch();
    closegraph();
    printf("%s\n", buf);
    return 0;
}
