/* Text menu with conio, graphics on demand */
#include <stdio.h>
#include <conio.h>
#include <graphics.h>
#include <dos.h>
#include <stdlib.h>

void beep()
{
    sound(800);
    delay(50);
    nosound();
}

void demo(int which)
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    if (which == 1) {
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        fillellipse(320, 240, 100, 100);
    } else {
        setfillstyle(SOLID_FILL, LIGHTRED);
        bar(220, 140, 420, 340);
    }
    getch();
    closegraph();
}

int main()
{
    int ch;
    do {
        clrscr();
        textcolor(YELLOW);
        gotoxy(30, 5);
        cprintf("MAIN MENU");
        textcolor(WHITE);
        gotoxy(28, 8);  cprintf("1. Circle");
        gotoxy(28, 9);  cprintf("2. Square");
        gotoxy(28, 10); cprintf("3. Exit");
        gotoxy(28, 12); cprintf("Choice: ");
        ch = getche();
        beep();
        if (ch == '1' || ch == '2') demo(ch - '0');
    } while (ch != '3');
    clrscr();
    printf("Bye\n");
    return 0;
}
