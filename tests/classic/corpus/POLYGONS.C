/* Polygons drawn open and closed, filled ones, flood fills up to a border
   colour and a stacked bar chart. */
#include <graphics.h>
#include <conio.h>

int tri[] = {50, 150, 150, 50, 250, 150};
int box[] = {300, 50, 400, 50, 400, 150, 300, 150, 300, 50};
int star[] = {520, 40, 550, 140, 460, 80, 580, 80, 490, 140};
int arrow[] = {40, 250, 140, 250, 140, 220, 200, 280, 140, 340, 140, 310, 40, 310};

int main(void)
{
    int gd = DETECT, gm, i, base, h;
    int data[3][4] = {{40, 60, 30, 80}, {20, 30, 50, 10}, {30, 10, 20, 40}};
    int colr[3] = {RED, GREEN, BLUE};

    initgraph(&gd, &gm, "");

    setcolor(WHITE);
    drawpoly(3, tri);          /* open: no line back to the start */
    setcolor(YELLOW);
    drawpoly(5, box);          /* the last point closes it */
    setfillstyle(SOLID_FILL, CYAN);
    floodfill(350, 100, YELLOW);

    setcolor(LIGHTMAGENTA);
    setfillstyle(SOLID_FILL, MAGENTA);
    fillpoly(5, star);         /* crossing edges leave the middle empty */
    setcolor(WHITE);
    setfillstyle(HATCH_FILL, LIGHTGREEN);
    fillpoly(7, arrow);

    /* a border of another colour than the filling */
    setcolor(LIGHTRED);
    circle(320, 280, 50);
    setcolor(GREEN);
    line(280, 280, 360, 280);
    setfillstyle(SOLID_FILL, YELLOW);
    floodfill(320, 250, LIGHTRED);

    /* stacked bars: only the top one shows its top face */
    for (i = 0; i < 4; i++) {
        base = 460;
        for (h = 0; h < 3; h++) {
            setfillstyle(SOLID_FILL, colr[h]);
            setcolor(WHITE);
            bar3d(420 + i * 50, base - data[h][i], 450 + i * 50, base, 10, h == 2);
            base -= data[h][i];
        }
    }
    getch();
    closegraph();
    return 0;
}
