/* Computer graphics lab: boundary fill and flood fill, both written with
   getpixel and putpixel, 4-connected and 8-connected. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

long painted = 0;

void boundary_fill4(int x, int y, int fill, int boundary)
{
    int c = getpixel(x, y);
    if (c != boundary && c != fill) {
        putpixel(x, y, fill);
        painted++;
        boundary_fill4(x + 1, y, fill, boundary);
        boundary_fill4(x - 1, y, fill, boundary);
        boundary_fill4(x, y + 1, fill, boundary);
        boundary_fill4(x, y - 1, fill, boundary);
    }
}

void flood_fill8(int x, int y, int fill, int old)
{
    if (getpixel(x, y) == old) {
        putpixel(x, y, fill);
        painted++;
        flood_fill8(x + 1, y, fill, old);
        flood_fill8(x - 1, y, fill, old);
        flood_fill8(x, y + 1, fill, old);
        flood_fill8(x, y - 1, fill, old);
        flood_fill8(x + 1, y + 1, fill, old);
        flood_fill8(x - 1, y - 1, fill, old);
        flood_fill8(x + 1, y - 1, fill, old);
        flood_fill8(x - 1, y + 1, fill, old);
    }
}

int main(void)
{
    int gd = DETECT, gm;

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    circle(150, 200, 40);
    boundary_fill4(150, 200, LIGHTRED, WHITE);

    setcolor(YELLOW);
    rectangle(300, 150, 380, 250);
    setfillstyle(SOLID_FILL, BLUE);
    bar(301, 151, 380, 250);
    flood_fill8(340, 200, LIGHTGREEN, BLUE);

    printf("painted %ld pixels\n", painted);
    getch();
    closegraph();
    return 0;
}
