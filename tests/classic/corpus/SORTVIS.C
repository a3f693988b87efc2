/* Bubble sort shown with bars: each swap erases two bars with EMPTY_FILL
   and draws them again in their new places. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>
#include <dos.h>

#define N 16
int a[N] = {120, 45, 300, 210, 80, 260, 15, 175, 330, 95, 240, 60, 190, 150, 280, 30};
int base = 420, width = 30;

void draw_bar(int i, int color)
{
    int x = 40 + i * 36;
    setfillstyle(EMPTY_FILL, 0);
    bar(x, 60, x + width + 1, base);
    setfillstyle(SOLID_FILL, color);
    setcolor(WHITE);
    bar3d(x, base - a[i], x + width, base, 0, 0);
}

int main(void)
{
    int gd = DETECT, gm, i, j, t, swaps = 0;
    char msg[40];

    initgraph(&gd, &gm, "");
    setbkcolor(BLACK);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    outtextxy(40, 20, "Bubble sort");
    for (i = 0; i < N; i++)
        draw_bar(i, LIGHTBLUE);
    for (i = 0; i < N - 1; i++) {
        for (j = 0; j < N - 1 - i; j++) {
            if (a[j] > a[j + 1]) {
                t = a[j]; a[j] = a[j + 1]; a[j + 1] = t;
                draw_bar(j, YELLOW);
                draw_bar(j + 1, YELLOW);
                delay(5);
                draw_bar(j, LIGHTBLUE);
                draw_bar(j + 1, LIGHTBLUE);
                swaps++;
            }
        }
        draw_bar(N - 1 - i, LIGHTGREEN);
    }
    draw_bar(0, LIGHTGREEN);
    sprintf(msg, "%d swaps", swaps);
    outtextxy(40, 440, msg);
    getch();
    closegraph();
    printf("sorted with %d swaps, first %d last %d\n", swaps, a[0], a[N - 1]);
    return 0;
}
