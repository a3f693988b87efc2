/* putimage with every operation over a striped background */
#include <graphics.h>
#include <stdlib.h>
#include <stdio.h>
#include <conio.h>

int main()
{
    int gd = DETECT, gm, op, x;
    void *img;
    char *names[] = {"COPY", "XOR", "OR", "AND", "NOT"};
    initgraph(&gd, &gm, "");
    setfillstyle(SOLID_FILL, LIGHTBLUE);
    bar(0, 0, 50, 50);
    img = malloc(imagesize(0, 0, 49, 49));
    /* Both corners are included, so this copies 50 by 50 pixels; the screen can then be cleared,
       as the copy lives in img. */
    getimage(0, 0, 49, 49, img);
    cleardevice();
    /* The operations run from 0 to 4 in the order of names, so op also serves as the index. */
    for (op = COPY_PUT; op <= NOT_PUT; op++) {
        x = 20 + op * 120;
        setfillstyle(SOLID_FILL, RED);
        bar(x, 100, x + 100, 130);
        /* The image covers y 80 to 129 and the bar starts at 100: the top 20 rows meet the
           background, the rest meet red. */
        putimage(x + 25, 80, img, op);
        outtextxy(x, 200, names[op]);
    }
    printf("%d %d %d %d %d\n", getpixel(20 + 25 + 10, 110), getpixel(140 + 35, 110),
           getpixel(260 + 35, 110), getpixel(380 + 35, 110), getpixel(500 + 35, 110));
    getch();
    free(img);
    closegraph();
    return 0;
}
