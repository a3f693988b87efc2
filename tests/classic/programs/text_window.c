/* Runs one case of conio's text window calls (argv[1]) on the terminal and
 * prints where the cursor is after each step ("at X Y"), then "done". */
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <string.h>

/* Positions count from the window's corner, not the screen's. The flush sends the marker out
   before the next step writes. */
static void at(void) {
    printf("<at %d %d>", wherex(), wherey());
    fflush(stdout);
}

int main(int argc, char** argv) {
    /* Without an argument no case matches and only "done" is printed. */
    const char* c = argc > 1 ? argv[1] : "";
    if (!strcmp(c, "window")) {
        /* 21 columns by 6 rows, so column 22 and row 7 below are each one too many. */
        window(10, 5, 30, 10);
        cprintf("ab");
        at();
        gotoxy(5, 2);
        at();
        gotoxy(22, 1); /* outside: ignored */
        gotoxy(1, 7);
        at();
    } else if (!strcmp(c, "wrap")) {
        /* Five columns by two rows: seven letters run on into the second row, and the next three
           fill it to the last cell. */
        window(10, 5, 14, 6);
        cprintf("abcdefg");
        at();
        cprintf("hij");
        at();
    } else if (!strcmp(c, "newline")) {
        gotoxy(5, 3);
        /* To conio \n only moves down and keeps the column; \r goes back to the first one. */
        cprintf("x\ny");
        at();
        cprintf("\rz\tw");
        at();
        cprintf("\b\bv");
        at();
    } else if (!strcmp(c, "clear")) {
        window(3, 2, 6, 3);
        textbackground(BLUE);
        gotoxy(2, 2);
        clrscr();
        at();
        gotoxy(2, 1);
        clreol();
        at();
    } else if (!strcmp(c, "lines")) {
        gotoxy(4, 3);
        delline();
        at();
        insline();
        at();
        /* A window of a single row, where there is no row below to move up. */
        window(1, 20, 80, 20);
        delline();
        at();
    } else if (!strcmp(c, "bottom")) {
        /* The two letters fill the last two cells of the 80 by 25 screen. */
        gotoxy(79, 25);
        cprintf("ab");
        at();
    } else if (!strcmp(c, "refused")) {
        gotoxy(70, 20);
        /* Each of these four breaks one limit: left below 1, right before left, right past 80,
           bottom past 25. The cursor set above shows whether any took effect. */
        window(0, 1, 10, 10);
        window(5, 5, 4, 10);
        window(1, 1, 81, 25);
        window(1, 1, 80, 26);
        at();
        textmode(C40);
        /* One column too wide for C40; the window below just fits. */
        window(1, 1, 41, 5);
        at();
        window(1, 1, 40, 5);
        gotoxy(40, 5);
        at();
    } else if (!strcmp(c, "info")) {
        struct text_info t;
        window(5, 3, 40, 12);
        textattr(0x1E);
        gotoxy(3, 2);
        gettextinfo(&t);
        printf("<info %d %d %d %d %d %d %d %d %d %d %d>", t.winleft, t.wintop, t.winright,
               t.winbottom, t.attribute, t.normattr, t.currmode, t.screenheight, t.screenwidth,
               t.curx, t.cury);
    } else if (!strcmp(c, "noscroll")) {
        _wscroll = 0;
        directvideo = 0;
        gotoxy(79, 25);
        cprintf("abc");
        at();
    } else if (!strcmp(c, "cp437")) {
        gotoxy(1, 1);
        putch(201);
        putch(205);
        cputs("\xc3\xa9\xdb\xe2\x94\x80\xb0");
        at();
    } else if (!strcmp(c, "puttext")) {
        /* Three cells of two bytes each, the character and its attribute. */
        char saved[3 * 2];
        char* video = (char*)MK_FP(0xB800, 0);
        gotoxy(2, 2);
        textattr(0x1E);
        cprintf("abc");
        gettext(2, 2, 4, 2, saved);
        normvideo();
        gotoxy(2, 2);
        cprintf("xyz\x01");
        puttext(2, 2, 4, 2, saved);
        at();
        video[0] = 'Q';
        (void)kbhit(); /* shows what the program wrote */
        at();
    } else if (!strcmp(c, "unplaced")) {
        /* No window, gotoxy or textmode call comes first, unlike in the other cases. */
        cprintf("hi\xb3\n");
        at();
    }
    printf("<done>\n");
    return 0;
}
