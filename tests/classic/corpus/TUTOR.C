/* TUTOR.C - a typing tutor: type the lesson line; right keys show bright,
   wrong ones dim. Reads keys through bioskey(), scrolls the finished line
   up with movetext() and charts the result in graphics mode. */
#include <bios.h>
#include <conio.h>
#include <graphics.h>
#include <alloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char lesson[] = "the quick brown fox";

int main(void)
{
    int i, key, len = strlen(lesson), right = 0, wrong = 0, gd = DETECT, gm;
    char *marks, num[20], again;
    double acc;

    marks = (char *)farmalloc(len + 1);
    if (marks == NULL) {
        printf("out of memory\n");
        return 1;
    }
    textmode(C80);
    textattr(YELLOW + (BLUE << 4) + BLINK);
    gotoxy(30, 2);
    cprintf(" TYPING TUTOR ");
    normvideo();
    gotoxy(1, 5);
    cprintf("Lesson: %s", lesson);
    gotoxy(1, 6);
    cprintf("Press any key to begin%s", (bioskey(2) & 0x40) ? " (Caps Lock is on!)" : "");
    key = getch();
    ungetch(key);      /* the first key counts */
    gotoxy(1, 6);
    clreol();
    gotoxy(9, 10);
    for (i = 0; i < len; i++) {
        while (bioskey(1) == 0)
            ;
        key = bioskey(0) & 0xFF;
        if (key == lesson[i]) {
            highvideo();
            right++;
            marks[i] = '+';
        } else {
            lowvideo();
            wrong++;
            marks[i] = '-';
        }
        putch(key);
    }
    marks[len] = 0;
    normvideo();
    movetext(1, 10, 80, 10, 1, 8);
    gotoxy(1, 10);
    clreol();
    acc = 100.0 * right / len;
    gcvt(acc, 4, num);
    gotoxy(1, 12);
    cprintf("Accuracy %s%%  Again (y/n)? ", num);
    again = getche();

    initgraph(&gd, &gm, "");
    setfillstyle(SOLID_FILL, GREEN);
    bar(100, 400 - right * 15, 200, 400);
    setfillstyle(SOLID_FILL, RED);
    bar(300, 400 - wrong * 15, 400, 400);
    setcolor(WHITE);
    outtextxy(100, 410, "right");
    outtextxy(300, 410, "wrong");
    getch();
    closegraph();
    printf("%s accuracy %s%%, again %c\n", marks, num, again);
    farfree(marks);
    return 0;
}
