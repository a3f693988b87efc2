/*
 * Draws a labelled sample box for each BGI fill pattern in rows of five, then reads the active
 * fill settings back and reports them in the window and on the console.
 */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

char *pname[] = {"EMPTY", "SOLID", "LINE", "LTSLASH", "SLASH", "BKSLASH",
                 "LTBKSLASH", "HATCH", "XHATCH", "INTERLEAVE", "WIDE_DOT", "CLOSE_DOT", "USER"};
char checker[8] = {(char)0xAA, 0x55, (char)0xAA, 0x55, (char)0xAA, 0x55, (char)0xAA, 0x55};

int main()
{
    int gd = DETECT, gm, i, x, y;
    struct fillsettingstype fs;
    char back[8], msg[40];
    initgraph(&gd, &gm, "");
    for (i = EMPTY_FILL; i <= USER_FILL; i++) {
        /* Five cells make a row: i = 7 falls in column 2 of row 1, so x = 268 and y = 170. */
        x = 20 + (i % 5) * 124;
        y = 20 + (i / 5) * 150;
        if (i == USER_FILL)
            setfillpattern(checker, LIGHTCYAN);
        else
            setfillstyle(i, LIGHTCYAN);
        bar(x, y, x + 110, y + 110);
        rectangle(x, y, x + 110, y + 110);
        outtextxy(x, y + 118, pname[i]);
    }
    getfillsettings(&fs);
    getfillpattern(back);
    /* The mask undoes sign extension, so a char holding 0xAA prints as AA and not as FFFFFFAA. */
    sprintf(msg, "pattern %d colour %d first %02X", fs.pattern, fs.color, back[0] & 0xFF);
    outtextxy(20, 460, msg);
    getch();
    closegraph();
    printf("%s\n", msg);
    return 0;
}
