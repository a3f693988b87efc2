/* Random points and the box around them, with Turbo C's max and min */
#include <graphics.h>
#include <stdlib.h>
#include <stdio.h>
#include <conio.h>

int main()
{
    int gd = DETECT, gm, i, x, y;
    int left = 639, top = 479, right = 0, bottom = 0;
    initgraph(&gd, &gm, "");
    srand(5);
    for (i = 0; i < 50; i++) {
        x = 100 + rand() % 400;
        y = 100 + rand() % 250;
        putpixel(x, y, YELLOW);
        circle(x, y, 3);
        left = min(left, x);
        right = max(right, x);
        top = min(top, y);
        bottom = max(bottom, y);
    }
    setcolor(LIGHTRED);
    rectangle(left - 5, top - 5, right + 5, bottom + 5);
    getch();
    closegraph();
    printf("box %s\n", left >= 100 && right < 500 && top >= 100 && bottom < 350 ? "inside" : "wrong");
    return 0;
}
