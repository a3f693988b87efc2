/*
 * Shows a sample line in each BGI font, then vertical text, text scaled by custom factors and the
 * text settings read back, with each step building on the style, justification and position left
 * by the one before.
 */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

const char *fname[] = {"Default", "Triplex", "Small", "Sans serif", "Gothic",
                       "Script", "Simplex", "Triplex script", "Complex", "European", "Bold"};

int main()
{
    int gd = DETECT, gm, f, y = 0;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    for (f = DEFAULT_FONT; f <= BOLD_FONT; f++) {
        settextstyle(f, HORIZ_DIR, f == DEFAULT_FONT ? 2 : 1);
        // Adding 1 keeps the first font from being drawn in colour 0, the black background.
        setcolor(f + 1 > 15 ? 15 : f + 1);
        outtextxy(10, y, fname[f]);
        // textheight measures with the font selected above, so lines of different sizes do not
        // overlap.
        y += textheight(fname[f]) + 8;
    }
    settextstyle(SANS_SERIF_FONT, VERT_DIR, 3);
    setcolor(WHITE);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(600, 240, "Vertical");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    // The factors are fractions: 3/1 makes the text three times as wide, 2/1 twice as high.
    setusercharsize(3, 1, 2, 1);
    // outtext advances the current position only for left-justified horizontal text, and the
    // second outtext relies on that.
    settextjustify(LEFT_TEXT, TOP_TEXT);
    moveto(300, 20);
    outtext("Big");
    moverel(10, 0);
    outtext("!");
    struct textsettingstype ts;
    gettextsettings(&ts);
    char buf[40];
    sprintf(buf, "font %d dir %d", ts.font, ts.direction);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(300, 200, buf);
    getch();
    closegraph();
    return 0;
}
