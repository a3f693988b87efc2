/* Opens a window, draws a little, closes: graphics.h used from C. */
#include <stdio.h>

#include "graphics.h"

/* Draws in one window and reports its size, then opens a second one and closes it by its number
   before the closing call that names none. */
int main(void) {
    int window = initwindow(320, 200);
    if (window < 0) return 1;
    setcolor(YELLOW);
    circle(160, 100, 50);
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    bar(20, 20, 80, 60);
    outtextxy(100, 170, "Hello from C");
    printf("window %d: %d x %d\n", window, getmaxx() + 1, getmaxy() + 1);

    int second = initwindow(100, 100, "second", 40, 40, false, true);
    closegraph(second);
    closegraph();
    printf("current window after closegraph(): %d\n", getcurrentwindow());
    return 0;
}
