/*
 * Draws each BGI line style in normal and thick width, labelled with the settings read back from
 * the library, and ends with a rectangle and a circle in a thick dashed style.
 */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

char *lname[] = {"SOLID_LINE", "DOTTED_LINE", "CENTER_LINE", "DASHED_LINE", "USERBIT_LINE"};

int main(void)
{
    int gd = DETECT, gm, style, y = 40;
    unsigned pattern = 0xF0F0;
    struct linesettingstype ls;
    char msg[80];

    initgraph(&gd, &gm, "");
    for (style = SOLID_LINE; style <= USERBIT_LINE; style++) {
        /* The bit pattern counts only for USERBIT_LINE, where 0xF0F0 gives four pixels on and four
           off. */
        setlinestyle(style, pattern, NORM_WIDTH);
        setcolor(WHITE);
        line(200, y, 600, y);
        setlinestyle(style, pattern, THICK_WIDTH);
        setcolor(LIGHTGREEN);
        line(200, y + 20, 600, y + 20);
        /* The settings must be read before the reset to SOLID_LINE below, or each label would name
           that style. */
        getlinesettings(&ls);
        sprintf(msg, "%s %u %d", lname[ls.linestyle], ls.upattern, ls.thickness);
        setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
        outtextxy(10, y + 10, msg);
        y += 60;
    }
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    setcolor(YELLOW);
    rectangle(20, 340, 300, 460);
    /* Circles take only the thickness from the line style, so this one is not dashed. */
    circle(450, 400, 50);
    getch();
    closegraph();
    return 0;
}
