/* initwindow and the mouse from C */
#include <graphics.h>
#include <stdio.h>

/* Polls for left clicks, marks the first three with squares centred on them, and waits for a key. */
int main(void)
{
    int x = -1, y = -1, n = 0;
    initwindow(640, 480, "C program");
    setcolor(WHITE);
    outtextxy(10, 10, "Click three times");
    while (n < 3) {
        if (ismouseclick(WM_LBUTTONDOWN)) {
            /* C has no references, so the addresses are passed. */
            getmouseclick(WM_LBUTTONDOWN, &x, &y);
            setfillstyle(SOLID_FILL, LIGHTRED);
            bar(x - 10, y - 10, x + 10, y + 10);
            n++;
        }
        delay(5);
    }
    printf("last click %d %d\n", x, y);
    getch();
    closegraph();
    return 0;
}
