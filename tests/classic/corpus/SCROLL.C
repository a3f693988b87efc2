/* Lines printed in graphics mode run off the bottom of the screen: the
   whole screen moves up, the picture under the text with it. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

int main(void)
{
    int gd = DETECT, gm, i;

    initgraph(&gd, &gm, "");
    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, getmaxx(), 15);
    setfillstyle(SOLID_FILL, BLUE);
    bar(300, 200, 400, 300);
    for (i = 1; i <= 40; i++)
        printf("line %d\n", i);
    getch();
    closegraph();
    printf("printed %d lines\n", i - 1);
    return 0;
}
