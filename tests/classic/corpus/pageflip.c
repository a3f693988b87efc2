/*
 * Moves a bar across the screen until a key is pressed, drawing each frame on one of two video
 * pages and then showing that page.
 */
#include <graphics.h>
#include <conio.h>
#include <dos.h>

int main()
{
    /* The mode is fixed because VGAMED offers two pages, while VGAHI, the usual result of DETECT,
       has one. */
    int gd = VGA, gm = VGAMED, page = 0, x = 0;
    initgraph(&gd, &gm, "");
    while (!kbhit()) {
        setactivepage(page);
        cleardevice();
        setfillstyle(SOLID_FILL, LIGHTBLUE);
        bar(x, 200, x + 80, 260);
        setcolor(WHITE);
        outtextxy(10, 10, "double buffered");
        setvisualpage(page);
        page = 1 - page;
        /* x wraps to 0 after 556, so the 80 pixel bar stays within the 640 pixel width. */
        x = (x + 4) % 560;
        delay(15);
    }
    getch();
    closegraph();
    return 0;
}
