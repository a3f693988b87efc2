// Double clicks, button releases and mouse moves
#include <graphics.h>
#include <stdio.h>

// Counted in the handlers and printed by main after the loop.
int ups = 0, doubles = 0;

void up(int x, int y) { ups++; }
void dbl(int x, int y)
{
    doubles++;
    setfillstyle(SOLID_FILL, LIGHTMAGENTA);
    bar(x - 20, y - 20, x + 20, y + 20);
}

int main()
{
    initwindow(400, 400, "Mouse");
    registermousehandler(WM_LBUTTONUP, up);
    registermousehandler(WM_LBUTTONDBLCLK, dbl);
    int moves = 0, x, y;
    // Moves are polled here, while the left button events go to the registered handlers.
    while (!ismouseclick(WM_RBUTTONDOWN)) {
        if (ismouseclick(WM_MOUSEMOVE)) {
            // Fetching the position also takes the event off the queue, so the same move is not
            // counted twice.
            getmouseclick(WM_MOUSEMOVE, x, y);
            putpixel(x, y, WHITE);
            moves++;
        }
        delay(1);
    }
    closegraph();
    printf("ups %d doubles %d moved %s\n", ups, doubles, moves > 0 ? "yes" : "no");
    return 0;
}
