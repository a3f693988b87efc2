/* Screen saver: random circles until a key */
#include <graphics.h>
#include <stdlib.h>
#include <conio.h>
#include <dos.h>
#include <time.h>

int main()
{
    int gd = DETECT, gm, n = 0;
    initgraph(&gd, &gm, "");
    /* Seeds the generator from the clock, so runs differ. */
    randomize();
    while (!kbhit()) {
        /* Gives 1 to 15, leaving out 0, the black background. */
        setcolor(random(15) + 1);
        circle(random(getmaxx()), random(getmaxy()), random(50) + 5);
        putpixel(random(640), random(480), WHITE);
        if (++n % 200 == 0) cleardevice();
        delay(2);
    }
    /* Takes the key that ended the loop, which kbhit left waiting. */
    getch();
    closegraph();
    return 0;
}
