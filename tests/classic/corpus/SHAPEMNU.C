/* SHAPEMNU.C -- pick a shape from a text menu in a window, then draw it.
   Uses window(), wherex()/wherey() and delline() of conio.h.           */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>
#include <stdlib.h>

char *items[] = { "Circle", "Rectangle", "Ellipse", "Quit" };

int main(void)
{
    int gd = DETECT, gm, i, choice, x, y;

    window(20, 5, 60, 15);
    textbackground(BLUE);
    textcolor(YELLOW);
    clrscr();
    gotoxy(15, 1);
    cprintf("SHAPES MENU");
    for (i = 0; i < 4; i++) {
        gotoxy(3, i + 3);
        cprintf("%d. %s", i + 1, items[i]);
    }
    gotoxy(3, 9);
    cprintf("Your choice: ");
    x = wherex();
    y = wherey();
    do {
        choice = getch();
    } while (choice < '1' || choice > '4');
    putch(choice);
    gotoxy(1, 6);          /* the Quit line goes away */
    delline();
    textbackground(BLACK);
    normvideo();
    window(1, 1, 80, 25);
    gotoxy(1, 17);
    printf("menu cursor was at %d,%d, now at %d,%d\n", x, y, wherex(), wherey());
    if (choice == '4')
        return 0;

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, LIGHTRED);
    switch (choice) {
    case '1': fillellipse(320, 240, 100, 100); break;
    case '2': bar(220, 190, 420, 290); rectangle(220, 190, 420, 290); break;
    case '3': fillellipse(320, 240, 150, 60); break;
    }
    outtextxy(10, 10, items[choice - '1']);
    getch();
    closegraph();
    return 0;
}
