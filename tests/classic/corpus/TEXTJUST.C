/* Text justification table, boxes measured with textwidth and textheight,
   and outtext moving the current position. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

char *hname[] = {"LEFT", "CENTER", "RIGHT"};
char *vname[] = {"BOTTOM", "CENTER", "TOP"};

int main(void)
{
    int gd = DETECT, gm, h, v, x, y, w, ht, x0, x1, x2;
    struct textsettingstype ts;
    char msg[80];

    initgraph(&gd, &gm, "");

    /* the nine combinations around crosses */
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    for (v = 0; v < 3; v++)
        for (h = 0; h < 3; h++) {
            x = 100 + h * 200;
            y = 40 + v * 60;
            setcolor(LIGHTRED);
            line(x - 5, y, x + 5, y);
            line(x, y - 5, x, y + 5);
            settextjustify(h, v);
            setcolor(WHITE);
            outtextxy(x, y, hname[h]);
        }

    /* a box drawn round a text from its measured size */
    settextjustify(LEFT_TEXT, TOP_TEXT);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    w = textwidth("Measured");
    ht = textheight("Measured");
    setcolor(YELLOW);
    outtextxy(50, 230, "Measured");
    setcolor(LIGHTGREEN);
    rectangle(48, 228, 50 + w + 1, 230 + ht + 1);

    /* outtext moves the position along with LEFT_TEXT only */
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(WHITE);
    moveto(350, 240);
    x0 = getx();
    outtext("AB");
    x1 = getx();
    outtext("CD");
    x2 = getx();
    settextjustify(CENTER_TEXT, TOP_TEXT);
    moveto(500, 300);
    outtext("mid");
    sprintf(msg, "cp %d %d %d width %d center %d,%d", x0, x1, x2, textwidth("AB"), getx(), gety());
    printf("%s\n", msg);

    /* vertical text reads upwards from its point */
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    settextstyle(SANS_SERIF_FONT, VERT_DIR, 2);
    setcolor(LIGHTCYAN);
    outtextxy(30, 460, "Up");
    gettextsettings(&ts);
    printf("font %d dir %d size %d just %d %d\n", ts.font, ts.direction, ts.charsize,
           ts.horiz, ts.vert);

    getch();
    closegraph();
    return 0;
}
