/*
 * Draws a circle at each left click and a dot at each reported mouse move, while a loop displays
 * the mouse position until a right click. Drawing happens in callbacks that main registers before
 * the loop. They report back through two shared globals.
 */
#include <graphics.h>
#include <stdio.h>

volatile int clicks = 0;
// volatile makes the loop in main read the flag afresh, since main itself never calls the handler
// that sets it.
volatile bool quit = false;

void on_click(int x, int y)
{
    setcolor(LIGHTGREEN);
    setfillstyle(SOLID_FILL, LIGHTGREEN);
    fillellipse(x, y, 15, 15);
    clicks++;
}

void on_move(int x, int y)
{
    putpixel(x, y, YELLOW);
}

void on_right(int x, int y)
{
    quit = true;
}

int main()
{
    initwindow(640, 480, "Mouse handlers");
    registermousehandler(WM_LBUTTONDOWN, on_click);
    registermousehandler(WM_MOUSEMOVE, on_move);
    registermousehandler(WM_RBUTTONDOWN, on_right);
    outtextxy(10, 10, "Click to draw circles, right click to quit");
    while (!quit) {
        char buf[50];
        sprintf(buf, "mouse at %3d %3d   ", mousex(), mousey());
        outtextxy(10, 450, buf);
        delay(20);
    }
    closegraph();
    printf("%d clicks\n", clicks);
    return 0;
}
