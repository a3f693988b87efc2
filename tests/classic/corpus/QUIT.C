/* Ends with exit() from inside the game loop, without closegraph */
#include <graphics.h>
#include <stdlib.h>
#include <conio.h>
#include <dos.h>

int main()
{
    int gd = DETECT, gm, x = 0;
    initgraph(&gd, &gm, "");
    setgraphbufsize(8192);
    for (;;) {
        putpixel(x++ % 640, 240, WHITE);
        if (kbhit()) {
            if (getch() == 'q') {
                exit(0);
            }
        }
        delay(1);
    }
}
