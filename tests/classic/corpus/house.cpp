/*
 * Draws a house and a sun as white outlines, then colours them with floodfill, which spreads from
 * a seed point until it meets white, so the closed outlines have to be drawn first.
 */
#include <graphics.h>
#include <conio.h>

int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    setbkcolor(BLUE);
    cleardevice();
    setcolor(WHITE);
    // walls
    rectangle(150, 200, 450, 400);
    // roof
    line(150, 200, 300, 80);
    line(300, 80, 450, 200);
    // door and window
    rectangle(270, 300, 330, 400);
    rectangle(180, 240, 240, 290);
    rectangle(360, 240, 420, 290);
    // sun
    circle(550, 80, 40);

    setfillstyle(SOLID_FILL, BROWN);
    floodfill(300, 150, WHITE);
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    // This seed lies in the wall outside the door and windows, whose white frames keep the gray
    // out.
    floodfill(200, 350, WHITE);
    setfillstyle(XHATCH_FILL, CYAN);
    floodfill(210, 260, WHITE);
    floodfill(390, 260, WHITE);
    setfillstyle(SOLID_FILL, RED);
    floodfill(300, 350, WHITE);
    setfillstyle(SOLID_FILL, YELLOW);
    floodfill(550, 80, WHITE);
    getch();
    closegraph();
    return 0;
}
