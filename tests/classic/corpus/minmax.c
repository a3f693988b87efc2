/* A program with max and min of its own */
#include <graphics.h>
#include <stdio.h>

int max(int a, int b) { return a > b ? a : b; }
static int min(int a, int b) { return a < b ? a : b; }

int main(void)
{
    initwindow(200, 200, "own max");
    setfillstyle(SOLID_FILL, GREEN);
    bar(min(10, 50), min(10, 50), max(10, 150), max(10, 150));
    printf("%d %d\n", max(3, 4), min(3, 4));
    getch();
    closegraph();
    return 0;
}
