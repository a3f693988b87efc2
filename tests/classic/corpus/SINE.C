/* Plot of sin(x) and cos(x) */
#include <graphics.h>
#include <math.h>
#include <conio.h>

main()
{
    int gd = DETECT, gm, x, y;
    float angle;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    line(0, getmaxy() / 2, getmaxx(), getmaxy() / 2);
    line(20, 0, 20, getmaxy());
    outtextxy(getmaxx() - 20, getmaxy() / 2 + 5, "x");
    for (x = 20; x < getmaxx(); x++) {
        angle = (x - 20) * 3.14159 / 150;
        y = getmaxy() / 2 - 100 * sin(angle);
        putpixel(x, y, YELLOW);
        y = getmaxy() / 2 - 100 * cos(angle);
        putpixel(x, y, LIGHTRED);
    }
    getch();
    closegraph();
    return 0;
}
