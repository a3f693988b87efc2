// Double buffering with swapbuffers
#include <graphics.h>
#include <stdlib.h>
#include <time.h>

struct Ball { int x, y, dx, dy, c; };

int main()
{
    // The last argument asks for double buffering: a frame shows only once swapbuffers() is
    // called.
    initwindow(500, 400, "Balls", 100, 100, true);
    srand(time(NULL));
    Ball b[10];
    for (int i = 0; i < 10; i++) {
        b[i].x = 50 + rand() % 400;
        b[i].y = 50 + rand() % 300;
        b[i].dx = rand() % 5 + 1;
        b[i].dy = rand() % 5 + 1;
        b[i].c = RGB(rand() % 256, rand() % 256, 255);
    }
    while (true) {
        cleardevice();
        for (int i = 0; i < 10; i++) {
            Ball &k = b[i];
            k.x += k.dx; k.y += k.dy;
            // The step turns after the move, so a ball may pass the limit by up to 5: x 490 with
            // dx 5 reaches 495, then returns to 490.
            if (k.x < 10 || k.x > 490) k.dx = -k.dx;
            if (k.y < 10 || k.y > 390) k.dy = -k.dy;
            setfillstyle(SOLID_FILL, k.c);
            setcolor(k.c);
            fillellipse(k.x, k.y, 10, 10);
        }
        setfillstyle(SOLID_FILL, WHITE);
        bar(0, 390, 500, 400);
        swapbuffers();
        delay(10);
        // kbhit() keeps getch() from stopping the animation; other keys are read and dropped.
        if (kbhit() && getch() == 'q') break;
    }
    closegraph();
    return 0;
}
