// A sprite moved to the edges of the screen and beyond with getimage and
// putimage, in every mode, from a buffer of imagesize bytes.
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>

int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "");
    int mx = getmaxx(), my = getmaxy();

    setfillstyle(SOLID_FILL, RED);
    bar(10, 10, 50, 50);
    setcolor(YELLOW);
    circle(30, 30, 15);
    unsigned size = imagesize(10, 10, 49, 49);
    void *sprite = malloc(size);
    if (sprite == NULL) {
        closegraph();
        printf("no memory\n");
        return 1;
    }
    getimage(10, 10, 49, 49, sprite);

    putimage(mx - 39, my - 39, sprite, COPY_PUT);   // bottom right corner
    putimage(-20, 200, sprite, COPY_PUT);           // half off the left edge
    putimage(mx - 19, 100, sprite, COPY_PUT);       // half off the right edge
    putimage(300, -20, sprite, COPY_PUT);           // half off the top

    // the five operations on a blue ground
    setfillstyle(SOLID_FILL, BLUE);
    bar(100, 300, 560, 380);
    putimage(110, 320, sprite, COPY_PUT);
    putimage(200, 320, sprite, XOR_PUT);
    putimage(290, 320, sprite, OR_PUT);
    putimage(380, 320, sprite, AND_PUT);
    putimage(470, 320, sprite, NOT_PUT);

    // the same picture twice with XOR leaves the ground as it was
    putimage(200, 200, sprite, XOR_PUT);
    putimage(200, 200, sprite, XOR_PUT);

    // the whole screen saved and put back after clearing
    unsigned big = imagesize(0, 0, mx, my);
    void *screen = malloc(big);
    getimage(0, 0, mx, my, screen);
    cleardevice();
    putimage(0, 0, screen, COPY_PUT);
    printf("sprite %u bytes, screen %u bytes\n", size, big);
    free(screen);
    free(sprite);
    getch();
    closegraph();
    return 0;
}
