// Bresenham line and midpoint circle
#include <iostream.h>
#include <graphics.h>
#include <conio.h>
#include <stdlib.h>

void bline(int x0, int y0, int x1, int y1, int c)
{
    int dx = abs(x1 - x0), dy = abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx - dy, e2;
    while (1) {
        putpixel(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        e2 = 2 * err;
        if (e2 > -dy) { err -= dy; x0 += sx; }
        if (e2 < dx) { err += dx; y0 += sy; }
    }
}

void plot8(int xc, int yc, int x, int y, int c)
{
    putpixel(xc + x, yc + y, c); putpixel(xc - x, yc + y, c);
    putpixel(xc + x, yc - y, c); putpixel(xc - x, yc - y, c);
    putpixel(xc + y, yc + x, c); putpixel(xc - y, yc + x, c);
    putpixel(xc + y, yc - x, c); putpixel(xc - y, yc - x, c);
}

void midcircle(int xc, int yc, int r, int c)
{
    int x = 0, y = r, p = 1 - r;
    plot8(xc, yc, x, y, c);
    while (x < y) {
        x++;
        if (p < 0) p += 2 * x + 1;
        else { y--; p += 2 * (x - y) + 1; }
        plot8(xc, yc, x, y, c);
    }
}

void main()
{
    int gd = DETECT, gm, x0, y0, x1, y1, r;
    clrscr();
    cout << "Enter starting point: ";
    cin >> x0 >> y0;
    cout << "Enter end point: ";
    cin >> x1 >> y1;
    cout << "Enter radius: ";
    cin >> r;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    bline(x0, y0, x1, y1, WHITE);
    midcircle(320, 240, r, YELLOW);
    getch();
    closegraph();
}
