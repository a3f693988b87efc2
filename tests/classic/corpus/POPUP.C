/* POPUP.C -- a text screen with a pop-up menu. The menu saves what is
   under it with gettext() and puts it back with puttext(); the choice is
   drawn in graphics mode and the text screen comes back afterwards.
   Keys: Up/Down arrows, Enter.                                          */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>
#include <string.h>

#define MX 30
#define MY 8
#define MW 20
#define MH 6

char *items[] = { "Circle", "Square", "Triangle", "Quit" };
char under[MW * MH * 2];
char whole[80 * 25 * 2];

void frame(int x1, int y1, int x2, int y2)
{
    int i;
    gotoxy(x1, y1); putch(201);
    for (i = x1 + 1; i < x2; i++) putch(205);
    putch(187);
    for (i = y1 + 1; i < y2; i++) {
        gotoxy(x1, i); putch(186);
        gotoxy(x2, i); putch(186);
    }
    gotoxy(x1, y2); putch(200);
    for (i = x1 + 1; i < x2; i++) putch(205);
    putch(188);
}

void showitem(int n, int lit)
{
    textbackground(lit ? CYAN : BLUE);
    textcolor(lit ? BLACK : WHITE);
    gotoxy(MX + 2, MY + 1 + n);
    cprintf(" %-14s ", items[n]);
}

int menu(void)
{
    int sel = 0, k, i;

    gettext(MX, MY, MX + MW - 1, MY + MH - 1, under);
    textbackground(BLUE);
    textcolor(YELLOW);
    frame(MX, MY, MX + MW - 1, MY + MH - 1);
    for (i = 0; i < 4; i++)
        showitem(i, i == sel);
    for (;;) {
        k = getch();
        if (k == 13)
            break;
        if (k == 0) {
            k = getch();
            showitem(sel, 0);
            if (k == 72 && sel > 0) sel--;
            if (k == 80 && sel < 3) sel++;
            showitem(sel, 1);
        }
    }
    puttext(MX, MY, MX + MW - 1, MY + MH - 1, under);
    return sel;
}

/* "Print screen": the first rows of the text screen, as they are now. */
void dump(int rows)
{
    int x, y, end;
    gettext(1, 1, 80, rows, whole);
    for (y = 0; y < rows; y++) {
        end = 80;
        while (end > 0 && whole[(y * 80 + end - 1) * 2] == ' ')
            end--;
        printf("[");
        for (x = 0; x < end; x++)
            putchar(whole[(y * 80 + x) * 2]);
        printf("]\n");
    }
}

int main(void)
{
    int gd = DETECT, gm, c, i;

    textbackground(BLACK);
    clrscr();
    textbackground(RED);
    textcolor(WHITE);
    gotoxy(1, 1);
    clreol();
    cprintf("  SHAPE DEMO 1.0");
    textbackground(BLACK);
    textcolor(LIGHTGRAY);
    for (i = 3; i <= 12; i++) {
        gotoxy(5, i);
        cprintf("line %2d: the menu must not leave a hole in this text", i);
    }
    c = menu();
    normvideo();
    if (c != 3) {
        gettext(1, 1, 80, 25, whole);
        initgraph(&gd, &gm, "");
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        if (c == 0) fillellipse(320, 240, 100, 100);
        if (c == 1) bar(220, 140, 420, 340);
        if (c == 2) {
            int pts[] = { 320, 140, 420, 340, 220, 340, 320, 140 };
            fillpoly(4, pts);
        }
        getch();
        closegraph();
        puttext(1, 1, 80, 25, whole);
    }
    gotoxy(1, 14);
    cprintf("You chose %s.", items[c]);
    dump(14);
    return 0;
}
