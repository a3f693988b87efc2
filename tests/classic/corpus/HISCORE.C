/* High score table: the player types a name, shown in capitals */
#include <graphics.h>
#include <conio.h>
#include <string.h>
#include <stdio.h>
#include <stdlib.h>

char names[3][20] = {"anna", "BOB", "carl"};
int scores[3] = {300, 200, 100};

int main()
{
    int gd = DETECT, gm, i, n = 0, c, found = -1;
    char name[20], num[10];
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    outtextxy(100, 50, "Your name:");
    while ((c = getch()) != 13 && n < 19) {
        name[n++] = c;
        name[n] = 0;
        outtextxy(200, 50, name);
    }
    name[n] = 0;
    for (i = 0; i < 3; i++)
        if (strcmpi(name, names[i]) == 0) found = i;
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    for (i = 0; i < 3; i++) {
        setcolor(i == found ? YELLOW : WHITE);
        outtextxy(100, 120 + i * 40, strupr(names[i]));
        outtextxy(400, 120 + i * 40, itoa(scores[i], num, 10));
    }
    getch();
    closegraph();
    printf("%s found at %d\n", strupr(name), found);
    return 0;
}
