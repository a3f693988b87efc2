/*
 * Draws a closed Koch curve from three edges and, beside it, a filled Sierpinski triangle. Both
 * functions split their shape into smaller copies of themselves and draw only at depth 0. The
 * depth thus sets the cost: 4 gives 256 lines per Koch edge, 5 gives 243 triangles.
 */
#include <graphics.h>
#include <math.h>
#include <conio.h>

void koch(double x1, double y1, double x2, double y2, int n)
{
    double dx, dy, xa, ya, xb, yb, xc, yc;
    if (n == 0) {
        line((int)x1, (int)y1, (int)x2, (int)y2);
        return;
    }
    dx = (x2 - x1) / 3;
    dy = (y2 - y1) / 3;
    xa = x1 + dx;
    ya = y1 + dy;
    xb = x1 + 2 * dx;
    yb = y1 + 2 * dy;
    /* The tip is the middle third turned by 60 degrees about (xa, ya). From (0, 0) to (9, 0) it
       lands at about (4.5, -2.6), above the edge because y grows downwards. */
    xc = xa + dx * cos(M_PI / 3) + dy * sin(M_PI / 3);
    yc = ya - dx * sin(M_PI / 3) + dy * cos(M_PI / 3);
    koch(x1, y1, xa, ya, n - 1);
    koch(xa, ya, xc, yc, n - 1);
    koch(xc, yc, xb, yb, n - 1);
    koch(xb, yb, x2, y2, n - 1);
}

void sierpinski(int x1, int y1, int x2, int y2, int x3, int y3, int n)
{
    if (n == 0) {
        /* The first corner is repeated to close the outline, hence 4 points for a triangle. */
        int pts[8] = {x1, y1, x2, y2, x3, y3, x1, y1};
        fillpoly(4, pts);
        return;
    }
    sierpinski(x1, y1, (x1 + x2) / 2, (y1 + y2) / 2, (x1 + x3) / 2, (y1 + y3) / 2, n - 1);
    sierpinski((x1 + x2) / 2, (y1 + y2) / 2, x2, y2, (x2 + x3) / 2, (y2 + y3) / 2, n - 1);
    sierpinski((x1 + x3) / 2, (y1 + y3) / 2, (x2 + x3) / 2, (y2 + y3) / 2, x3, y3, n - 1);
}

int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, NULL);
    setcolor(LIGHTCYAN);
    /* The direction of an edge decides the side its bumps point to; this order of corners turns
       them into the triangle. */
    koch(20, 300, 300, 300, 4);
    koch(300, 300, 160, 58, 4);
    koch(160, 58, 20, 300, 4);
    setcolor(GREEN);
    setfillstyle(SOLID_FILL, GREEN);
    sierpinski(340, 460, 620, 460, 480, 180, 5);
    getch();
    closegraph();
    return 0;
}
