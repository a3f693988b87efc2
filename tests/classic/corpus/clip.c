/* Cohen-Sutherland line clipping */
#include <stdio.h>
#include <graphics.h>
#include <conio.h>

/* Draws three lines across a rectangle, then after a key draws only their parts inside it,
   computed by clipline(). A viewport finally does a similar cut by itself. */
#define INSIDE 0
#define LEFT 1
#define RIGHT 2
#define BOTTOM 4
#define TOP 8

int xmin = 150, ymin = 100, xmax = 450, ymax = 350;

/* Rows grow downwards, so TOP means a small y. The point (50, 50) gets LEFT | TOP = 9. */
int code(int x, int y)
{
    int c = INSIDE;
    if (x < xmin) c |= LEFT;
    else if (x > xmax) c |= RIGHT;
    if (y < ymin) c |= TOP;
    else if (y > ymax) c |= BOTTOM;
    return c;
}

void clipline(int x1, int y1, int x2, int y2)
{
    int c1 = code(x1, y1), c2 = code(x2, y2), c, accept = 0;
    float x, y;
    while (1) {
        if (!(c1 | c2)) { accept = 1; break; }
        /* A shared bit puts both ends beyond one edge: (10, 10) and (100, 30) both give 9. */
        if (c1 & c2) break;
        c = c1 ? c1 : c2;
        /* The other end lacks this bit, so the divisor can't be zero. From (50, 50) to (600, 400),
           x becomes 128.57 at y = 100. */
        if (c & TOP) { x = x1 + (x2 - x1) * (float)(ymin - y1) / (y2 - y1); y = ymin; }
        else if (c & BOTTOM) { x = x1 + (x2 - x1) * (float)(ymax - y1) / (y2 - y1); y = ymax; }
        else if (c & RIGHT) { y = y1 + (y2 - y1) * (float)(xmax - x1) / (x2 - x1); x = xmax; }
        else { y = y1 + (y2 - y1) * (float)(xmin - x1) / (x2 - x1); x = xmin; }
        /* Equal non-zero codes have already left the loop, so this names one end. */
        if (c == c1) { x1 = x; y1 = y; c1 = code(x1, y1); }
        else { x2 = x; y2 = y; c2 = code(x2, y2); }
    }
    if (accept) {
        setcolor(LIGHTGREEN);
        line(x1, y1, x2, y2);
    }
}

int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "..\\bgi");
    setcolor(WHITE);
    rectangle(xmin, ymin, xmax, ymax);
    setcolor(RED);
    line(50, 50, 600, 400);
    line(300, 20, 300, 460);
    line(10, 200, 200, 220);
    outtextxy(10, 450, "Before clipping. Press a key");
    getch();
    cleardevice();
    setcolor(WHITE);
    rectangle(xmin, ymin, xmax, ymax);
    clipline(50, 50, 600, 400);
    clipline(300, 20, 300, 460);
    clipline(10, 200, 200, 220);
    clipline(10, 10, 100, 30);
    /* the same with the viewport doing the clipping */
    setviewport(500, 380, 630, 470, 1);
    setcolor(YELLOW);
    rectangle(0, 0, 129, 89);
    line(-50, 45, 300, 45);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    outtextxy(10, 450, "After clipping");
    getch();
    closegraph();
    return 0;
}
