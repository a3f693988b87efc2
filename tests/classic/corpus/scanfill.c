/* Scan line polygon fill */
#include <stdio.h>
#include <graphics.h>
#include <conio.h>

int n = 5;
/* The sixth point repeats the first, so edge i runs from point i to i + 1 without wrapping the
   index. */
int px[6] = {100, 300, 260, 160, 60, 100};
int py[6] = {100, 150, 350, 300, 250, 100};

/* For each row, collects the x values where edges cross it, sorts them and fills between
   successive pairs. */
void scanfill(int color)
{
    int y, i, k, j, xs[10], t, ymin = 1000, ymax = 0;
    for (i = 0; i < n; i++) {
        if (py[i] < ymin) ymin = py[i];
        if (py[i] > ymax) ymax = py[i];
    }
    for (y = ymin; y <= ymax; y++) {
        k = 0;
        for (i = 0; i < n; i++) {
            int y1 = py[i], y2 = py[i + 1];
            /* An edge includes its smaller y but not its larger one. A corner where the outline
               passes on through a row thus counts once, and horizontal edges are skipped, which
               also rules out division by zero. Row 200 gives 290 and 73. */
            if ((y1 <= y && y < y2) || (y2 <= y && y < y1))
                xs[k++] = px[i] + (y - y1) * (px[i + 1] - px[i]) / (y2 - y1);
        }
        /* Crossings come in edge order, not from left to right, so they are sorted before pairing. */
        for (i = 0; i < k - 1; i++)
            for (j = 0; j < k - 1 - i; j++)
                if (xs[j] > xs[j + 1]) { t = xs[j]; xs[j] = xs[j + 1]; xs[j + 1] = t; }
        setcolor(color);
        for (i = 0; i < k; i += 2)
            line(xs[i], y, xs[i + 1], y);
        delay(2);
    }
}

int main()
{
    int gd = DETECT, gm, i, poly[12];
    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    for (i = 0; i < n; i++)
        line(px[i], py[i], px[i + 1], py[i + 1]);
    scanfill(LIGHTMAGENTA);
    for (i = 0; i <= n; i++) {
        /* Shifts a copy 300 pixels to the right, so fillpoly's result stands beside the hand-made
           fill. */
        poly[2 * i] = px[i] + 300;
        poly[2 * i + 1] = py[i];
    }
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    fillpoly(n, poly);
    getch();
    closegraph();
    return 0;
}
