/* Move a ball with the arrow keys using getimage/putimage */
#include <graphics.h>
#include <stdlib.h>
#include <stdio.h>
#include <conio.h>
#include <alloc.h>

void main()
{
    int gd = DETECT, gm, x = 300, y = 220, key;
    void *ball;
    unsigned size;

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    setcolor(YELLOW);
    setfillstyle(SOLID_FILL, YELLOW);
    circle(20, 20, 15);
    floodfill(20, 20, YELLOW);
    size = imagesize(0, 0, 40, 40);
    ball = malloc(size);
    if (ball == NULL) {
        closegraph();
        printf("Out of memory\n");
        exit(1);
    }
    getimage(0, 0, 40, 40, ball);
    putimage(0, 0, ball, XOR_PUT);
    putimage(x, y, ball, XOR_PUT);
    do {
        key = getch();
        if (key == 0) {
            key = getch();
            putimage(x, y, ball, XOR_PUT);
            switch (key) {
            case 72: y -= 10; break;
            case 80: y += 10; break;
            case 75: x -= 10; break;
            case 77: x += 10; break;
            }
            putimage(x, y, ball, XOR_PUT);
        }
    } while (key != 27);
    free(ball);
    closegraph();
    printf("ball at %d,%d\n", x, y);
}
