/* Rounded boxes, a gauge and round circles on any screen.
   Joins arcs with lines through getarccoords, as the textbook does. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

struct arccoordstype a;

void roundbox(int l, int t, int r, int b, int rad)
{
    int x1s, y1s, x1e, y1e;
    arc(r - rad, t + rad, 0, 90, rad);       /* top right */
    getarccoords(&a);
    x1s = a.xstart; y1s = a.ystart;
    x1e = a.xend;   y1e = a.yend;
    arc(l + rad, t + rad, 90, 180, rad);     /* top left */
    getarccoords(&a);
    line(x1e, y1e, a.xstart, a.ystart);
    x1e = a.xend; y1e = a.yend;
    arc(l + rad, b - rad, 180, 270, rad);    /* bottom left */
    getarccoords(&a);
    line(x1e, y1e, a.xstart, a.ystart);
    x1e = a.xend; y1e = a.yend;
    arc(r - rad, b - rad, 270, 360, rad);    /* bottom right */
    getarccoords(&a);
    line(x1e, y1e, a.xstart, a.ystart);
    line(a.xend, a.yend, x1s, y1s);
}

int main(void)
{
    int gd = DETECT, gm, err, xasp, yasp, r;
    long yr;

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    err = graphresult();
    if (err != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(err));
        getch();
        return 1;
    }

    setcolor(YELLOW);
    roundbox(40, 40, 300, 200, 30);
    setfillstyle(SOLID_FILL, BLUE);
    floodfill(170, 120, YELLOW);

    /* a gauge: the arc crosses 0 degrees, start above end */
    setcolor(LIGHTGREEN);
    arc(480, 140, 300, 60, 80);
    getarccoords(&a);
    printf("gauge %d,%d to %d,%d\n", a.xstart, a.ystart, a.xend, a.yend);
    line(a.x, a.y, a.xstart, a.ystart);
    line(a.x, a.y, a.xend, a.yend);
    setcolor(WHITE);
    ellipse(480, 140, 330, 30, 100, 40);

    /* a slice from 315 round through 0 to 45 */
    setfillstyle(SOLID_FILL, RED);
    setcolor(WHITE);
    sector(160, 360, 315, 45, 100, 60);
    setfillstyle(SOLID_FILL, GREEN);
    pieslice(160, 360, 45, 315, 60);

    /* a circle that looks round whatever the pixels' shape */
    setaspectratio(4, 5);
    getaspectratio(&xasp, &yasp);
    r = 60;
    yr = (long)r * xasp / yasp;
    setcolor(LIGHTCYAN);
    ellipse(480, 360, 0, 360, r, (int)yr);
    setfillstyle(SOLID_FILL, LIGHTMAGENTA);
    fillellipse(480, 360, 10, (int)(10L * xasp / yasp));
    printf("aspect %d/%d radii %d,%ld\n", xasp, yasp, r, yr);

    getch();
    closegraph();
    return 0;
}
