/* Monthly sales chart: bars grow up from the axis, the axis title is turned
   upright and the month names are centred under their bars. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

int sales[6] = {120, 250, 180, 300, 90, 210};
char *month[6] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun"};

int main(void)
{
    int gd = DETECT, gm, i, x, base = 400;
    char num[10];

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    line(80, base, 600, base);
    line(80, base, 80, 60);

    settextstyle(SANS_SERIF_FONT, VERT_DIR, 2);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(40, 230, "Units sold");

    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    for (i = 0; i < 6; i++) {
        x = 110 + i * 80;
        setfillstyle(SOLID_FILL, i + 9);
        bar(x, base, x + 40, base - sales[i]);     /* drawn upwards */
        outtextxy(x + 20, base + 8, month[i]);
        sprintf(num, "%d", sales[i]);
        settextjustify(CENTER_TEXT, BOTTOM_TEXT);
        outtextxy(x + 20, base - sales[i] - 4, num);
        settextjustify(CENTER_TEXT, TOP_TEXT);
    }
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    outtextxy(200, 10, "Sales 1993");
    getch();
    closegraph();
    return 0;
}
