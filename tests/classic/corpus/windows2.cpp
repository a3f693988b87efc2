// Two windows, drawing in each
#include <graphics.h>
#include <stdio.h>

int main()
{
    int left = initwindow(400, 300, "Left window", 0, 0);
    int right = initwindow(400, 300, "Right window", 420, 0);
    // The window opened last is the current one, so left has to be chosen before anything is drawn
    // in it.
    setcurrentwindow(left);
    setbkcolor(BLUE);
    cleardevice();
    setcolor(YELLOW);
    circle(200, 150, 80);
    outtextxy(10, 10, "left");
    setcurrentwindow(right);
    setbkcolor(RED);
    cleardevice();
    setfillstyle(SOLID_FILL, GREEN);
    bar(100, 100, 300, 200);
    outtextxy(10, 10, "right");
    printf("windows %d and %d, current %d\n", left, right, getcurrentwindow());
    getch();               // from the right window
    setcurrentwindow(left);
    getch();
    // Left was made current above, so closing right leaves the calls below a window to draw in.
    closegraph(right);
    setcolor(WHITE);
    rectangle(5, 5, 395, 295);
    getch();
    closegraph(ALL_WINDOWS);
    return 0;
}
