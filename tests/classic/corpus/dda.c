/* DDA line drawing algorithm */
#include <stdio.h>
#include <graphics.h>
#include <math.h>
#include <conio.h>

/* Reads two end points and plots the line between them in steps along its longer axis. */
void main()
{
    float x, y, x1, y1, x2, y2, dx, dy, step;
    int i, gd = DETECT, gm;

    printf("Enter the value of x1 and y1 : ");
    scanf("%f%f", &x1, &y1);
    printf("Enter the value of x2 and y2: ");
    scanf("%f%f", &x2, &y2);

    initgraph(&gd, &gm, "c:\\tc\\bgi");
    dx = abs(x2 - x1);
    dy = abs(y2 - y1);
    if (dx >= dy)
        step = dx;
    else
        step = dy;
    /* From (0, 0) to (4, 2), step is 4 and the increments are 1 and 0.5. */
    dx = (x2 - x1) / step;
    dy = (y2 - y1) / step;
    x = x1;
    y = y1;
    i = 1;
    while (i <= step) {
        putpixel(x, y, 5);
        x = x + dx;
        y = y + dy;
        i = i + 1;
        delay(1);
    }
    getch();
    closegraph();
}
