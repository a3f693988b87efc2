/* A Turbo C program that writes into its string literals, as Turbo C let
 * it: a score shown through a pointer to "    ", a name made upper case. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <conio.h>

void main()
{
    int gd = DETECT, gm, score;
    char *text = "    ";
    char *name = "player one";
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    for (score = 0; score <= 120; score += 40) {
        itoa(score, text, 10);
        setfillstyle(SOLID_FILL, BLUE);
        bar(100, 100, 300, 130);
        setcolor(YELLOW);
        outtextxy(110, 108, text);
        delay(10);
    }
    strupr(name);
    setcolor(WHITE);
    outtextxy(110, 200, name);
    getch();
    closegraph();
    printf("%s scored %s\n", name, text);
}
