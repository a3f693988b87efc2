// Simple paint program: left click places a dot, drag draws, right click
// picks the next colour, Esc quits.
#include <graphics.h>
#include <iostream>
using namespace std;

int main()
{
    initwindow(800, 600, "Paint");
    int colors[] = {COLOR(255, 0, 0), COLOR(0, 200, 0), COLOR(0, 0, 255), WHITE};
    int current = 0;
    setfillstyle(SOLID_FILL, COLOR(40, 40, 40));
    bar(0, 0, 800, 40);
    outtextxy(10, 10, "Left: draw   Right: colour   Esc: quit");
    bool done = false;
    while (!done) {
        if (ismouseclick(WM_LBUTTONDOWN)) {
            int x, y;
            // Reading the click also removes it from the queue, so one press gives one dot.
            getmouseclick(WM_LBUTTONDOWN, x, y);
            setcolor(colors[current]);
            setfillstyle(SOLID_FILL, colors[current]);
            fillellipse(x, y, 10, 10);
        }
        if (ismouseclick(WM_RBUTTONDOWN)) {
            // The position is not needed, but the click must still be removed, or the colour would
            // change again on each pass.
            clearmouseclick(WM_RBUTTONDOWN);
            // The 4 is the number of entries in colors and has to change with it; index 3 wraps to
            // 0.
            current = (current + 1) % 4;
            setfillstyle(SOLID_FILL, colors[current]);
            // The swatch at the right of the toolbar first appears after a right click.
            bar(760, 5, 790, 35);
        }
        // getch would block and stall the mouse handling, so it is called only when a key is
        // waiting.
        if (kbhit()) {
            char c = getch();
            if (c == 27) done = true;
        }
        delay(10);
    }
    closegraph();
    cout << "colour " << current << endl;
    return 0;
}
