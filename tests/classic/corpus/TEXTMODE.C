/* A result shown in text mode between two graphics screens: the text
   screen is blank (the picture and the blue background gone), and
   setgraphmode starts a cleared screen with the cursor at the top left. */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>

void main()
{
    int gdriver = DETECT, gmode;
    initgraph(&gdriver, &gmode, "C:\\TC\\BGI");
    setbkcolor(BLUE);
    setfillstyle(SOLID_FILL, LIGHTRED);
    fillellipse(320, 240, 100, 100);
    outtextxy(10, 10, "A key for the text screen");
    getch();

    restorecrtmode();
    printf("Radius 100, area %ld\n", 31416L);
    printf("A key for the picture again...");
    getch();

    setgraphmode(getgraphmode());
    printf("Picture 2\n");
    rectangle(200, 200, 440, 300);
    getch();
    closegraph();
    printf("mode %d again\n", gmode);
}
