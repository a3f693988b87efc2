// A picture saved in a folder of the program's and drawn again from it,
// named the Windows way (backslashes, another case).
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>

int main()
{
    system("mkdir pics");
    initwindow(400, 300, "Pictures");
    setfillstyle(SOLID_FILL, RED);
    fillellipse(50, 50, 40, 40);
    writeimagefile("pics\\Ball.bmp", 0, 0, 99, 99);
    cleardevice();
    readimagefile("PICS\\BALL.BMP", 200, 100, 299, 199);
    printf("ball at 250,150: %s\n", getpixel(250, 150) == getpixel(0, 0) ? "missing" : "drawn");
    getch();
    closegraph();
    return 0;
}
