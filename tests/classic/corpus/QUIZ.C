/* A quiz in graphics mode: a title in a stroked font, the questions asked
   with gotoxy and printf, answers read with scanf, the score in colour with
   cprintf, as on the DOS screen. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

void main()
{
    int gd = DETECT, gm, answer = 0, score = 0;
    char name[20];

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    setcolor(YELLOW);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(getmaxx() / 2, 40, "Quiz Night");
    setcolor(LIGHTCYAN);
    rectangle(100, 120, 540, 400);

    gotoxy(16, 10);
    printf("Your name: ");
    scanf("%19s", name);
    gotoxy(16, 12);
    printf("Hello %s! 2 + 3 = ", name);
    scanf("%d", &answer);
    if (answer == 5)
        score++;
    gotoxy(16, 14);
    textcolor(LIGHTGREEN);
    cprintf("Score: %d", score);

    setcolor(WHITE);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(getmaxx() / 2, 420, "Press any key");
    getch();
    closegraph();
    printf("%s scored %d\n", name, score);
}
