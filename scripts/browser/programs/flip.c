/* Frames drawn on one page while the other is shown, the pages swapped
 * after each; the last one is shown until a key. */
#include <graphics.h>

static void scene(int n) {
    cleardevice();
    setcolor(n % 15 + 1);
    circle(100 + n * 4, 100 + n, 20 + n % 30);
    setfillstyle(SOLID_FILL, (n + 4) % 15 + 1);
    bar(300 - n, 200, 360 + n, 260 + n % 40);
    outtextxy(10 + n * 5, 10, "page flip");
}

int main(void) {
    int n;
    initwindow(400, 300, "Flip");
    setactivepage(1);
    for (n = 0; n < 60; n++) {
        scene(n);
        swapbuffers();
        delay(n % 3);
    }
    getch();
    closegraph();
    return 0;
}
