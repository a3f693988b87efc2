/* Rubber band line with XOR; arrows move, Enter fixes, Esc quits */
#include <graphics.h>
#include <conio.h>

int main()
{
    int gd = DETECT, gm, ch, x0 = 100, y0 = 100, x = 200, y = 150, lines = 0;
    initgraph(&gd, &gm, "");
    /* Drawing the same line twice with XOR restores the pixels, so the band can move without
       damaging fixed lines. */
    setwritemode(XOR_PUT);
    setcolor(WHITE);
    line(x0, y0, x, y);
    for (;;) {
        ch = getch();
        if (ch == 27) break;
        if (ch == 13) {
            /* The final line overwrites the band, so no separate erase is needed. */
            setwritemode(COPY_PUT);
            setcolor(LIGHTGREEN);
            line(x0, y0, x, y);
            lines++;
            x0 = x;
            y0 = y;
            setwritemode(XOR_PUT);
            setcolor(WHITE);
            /* The new band starts with zero length, but it must be drawn because the next arrow
               key erases it by drawing it again. */
            line(x0, y0, x, y);
            continue;
        }
        if (ch == 0) {
            /* The second code of an arrow key: 72 up, 80 down, 75 left, 77 right. */
            ch = getch();
            line(x0, y0, x, y); /* erase */
            if (ch == 72) y -= 10;
            if (ch == 80) y += 10;
            if (ch == 75) x -= 10;
            if (ch == 77) x += 10;
            line(x0, y0, x, y);
        }
    }
    closegraph();
    /* The exit code is 0 only if exactly one line was fixed. */
    return lines == 1 ? 0 : 3;
}
