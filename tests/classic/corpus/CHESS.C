/* CHESS.C -- a board of 8 x 8 bars, each one pixel short of the next square
   as many programs drew them, a frame of four lines meeting at the corners,
   and a flood fill that marks one square. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

#define SIZE 50
#define LEFT 120
#define TOP 40

void main()
{
    int gd = DETECT, gm, r, c, x, y, count = 0;

    initgraph(&gd, &gm, "");
    for (r = 0; r < 8; r++)
        for (c = 0; c < 8; c++) {
            setfillstyle(SOLID_FILL, (r + c) % 2 ? BROWN : LIGHTGRAY);
            bar(LEFT + c * SIZE, TOP + r * SIZE, LEFT + c * SIZE + SIZE - 1,
                TOP + r * SIZE + SIZE - 1);
        }
    setcolor(WHITE);
    line(LEFT - 5, TOP - 5, LEFT + 8 * SIZE + 4, TOP - 5);
    line(LEFT + 8 * SIZE + 4, TOP + 8 * SIZE + 4, LEFT + 8 * SIZE + 4, TOP - 5);
    line(LEFT - 5, TOP + 8 * SIZE + 4, LEFT + 8 * SIZE + 4, TOP + 8 * SIZE + 4);
    line(LEFT - 5, TOP - 5, LEFT - 5, TOP + 8 * SIZE + 4);
    /* the light square at row 3, column 3 turns yellow */
    setfillstyle(SOLID_FILL, YELLOW);
    floodfill(LEFT + 3 * SIZE + 25, TOP + 3 * SIZE + 25, BROWN);
    for (y = 0; y < 480; y++)
        for (x = 0; x < 640; x++)
            if (getpixel(x, y) == YELLOW) count++;
    printf("filled %d pixels, corner %d\n", count,
           getpixel(LEFT + 8 * SIZE + 4, TOP + 8 * SIZE + 4));
    getch();
    closegraph();
}
