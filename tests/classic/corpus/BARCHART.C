#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <string.h>

int main()
{
    int gd = DETECT, gm;
    int data[6] = {120, 250, 180, 300, 90, 210};
    char *names[6] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};
    char buf[10];
    int i, x, base, w = 50;

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    base = getmaxy() - 60;
    setcolor(WHITE);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(getmaxx() / 2, 5, "Monthly Sales");
    line(50, base, getmaxx() - 20, base);
    line(50, base, 50, 60);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    for (i = 0; i < 6; i++) {
        x = 80 + i * 90;
        setfillstyle(i + 1, i + 9);
        bar3d(x, base - data[i], x + w, base, 10, 1);
        sprintf(buf, "%d", data[i]);
        outtextxy(x + w / 2, base - data[i] - 20, buf);
        outtextxy(x + w / 2, base + 8, names[i]);
    }
    settextjustify(LEFT_TEXT, TOP_TEXT);
    outtextxy(getmaxx() - textwidth("units") - 10, base + 30, "units");
    getch();
    closegraph();
    return 0;
}
