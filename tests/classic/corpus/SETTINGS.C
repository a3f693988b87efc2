/* Shows the graphics settings in force, as the reference examples do,
   after changing each of them. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

char *lname[] = {"SOLID_LINE", "DOTTED_LINE", "CENTER_LINE", "DASHED_LINE", "USERBIT_LINE"};
char pattern[8] = {0x00, 0x70, 0x20, 0x27, 0x25, 0x27, 0x04, 0x04};

int main(void)
{
    int gd = DETECT, gm, y = 10;
    struct linesettingstype ls;
    struct fillsettingstype fs;
    struct viewporttype vp;
    struct textsettingstype ts;
    char msg[80], back[8];

    initgraph(&gd, &gm, "");
    setlinestyle(USERBIT_LINE, 0xF0F0, THICK_WIDTH);
    getlinesettings(&ls);
    sprintf(msg, "line %s pattern %X thickness %d", lname[ls.linestyle], ls.upattern, ls.thickness);
    outtextxy(10, y, msg);
    printf("%s\n", msg);
    line(10, y + 15, 300, y + 15);

    setfillpattern(pattern, LIGHTRED);
    getfillsettings(&fs);
    getfillpattern(back);
    sprintf(msg, "fill %d colour %d rows %02X %02X", fs.pattern, fs.color, back[1] & 0xFF, back[3] & 0xFF);
    y += 40;
    outtextxy(10, y, msg);
    printf("%s\n", msg);
    bar(10, y + 15, 300, y + 75);

    settextstyle(GOTHIC_FONT, HORIZ_DIR, 2);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    gettextsettings(&ts);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    sprintf(msg, "text font %d dir %d size %d just %d %d", ts.font, ts.direction, ts.charsize,
            ts.horiz, ts.vert);
    y += 100;
    outtextxy(10, y, msg);
    printf("%s\n", msg);

    setviewport(320, 240, 600, 460, 1);
    getviewsettings(&vp);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    rectangle(0, 0, vp.right - vp.left - 1, vp.bottom - vp.top - 1);
    sprintf(msg, "view %d %d %d %d clip %d", vp.left, vp.top, vp.right, vp.bottom, vp.clip);
    outtextxy(5, 5, msg);
    printf("%s\n", msg);
    setcolor(YELLOW);
    line(-100, 100, 500, 100);      /* cut at the viewport's sides */
    getch();
    closegraph();
    return 0;
}
