/* A hut in CGA palette 1, its parts kept as lists of points. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>

struct pointtype roof[4] = {{60, 90}, {160, 30}, {260, 90}, {60, 90}};
struct pointtype wall[4] = {{80, 90}, {240, 90}, {240, 180}, {80, 180}};

int main(void)
{
    int gd = CGA, gm = CGAC1, err, lo, hi, w, h;
    struct pointtype door[5];

    if (registerfarbgidriver(CGA_driver_far) < 0) {
        printf("CGA driver not linked in\n");
        exit(1);
    }
    registerfarbgifont(small_font_far);
    initgraph(&gd, &gm, "");
    err = graphresult();
    if (err != grOk) {
        printf("%s\n", grapherrormsg(err));
        exit(1);
    }
    getmoderange(gd, &lo, &hi);
    w = getmaxx() + 1;
    h = getmaxy() + 1;

    setcolor(CGA_WHITE);
    setfillstyle(SOLID_FILL, CGA_LIGHTMAGENTA);
    fillpoly(4, (int *)roof);
    setfillstyle(SOLID_FILL, CGA_LIGHTCYAN);
    fillpoly(4, (int *)wall);

    door[0].x = 145; door[0].y = 180;
    door[1].x = 145; door[1].y = 130;
    door[2].x = 175; door[2].y = 130;
    door[3].x = 175; door[3].y = 180;
    door[4] = door[0];
    setcolor(CGA_LIGHTMAGENTA);
    drawpoly(5, (int *)door);

    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    setcolor(CGA_WHITE);
    outtextxy(10, 185, "Home");
    getch();
    closegraph();
    printf("modes %d..%d, screen %dx%d\n", lo, hi, w, h);
    return 0;
}
