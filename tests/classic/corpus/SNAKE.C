/* Snake game */
#include <stdio.h>
#include <stdlib.h>
#include <graphics.h>
#include <conio.h>
#include <dos.h>

#define SZ 10
int sx[500], sy[500], len = 5, dir = 77, score = 0;
int fx, fy;

void food()
{
    do {
        fx = (random(60) + 2) * SZ;
        fy = (random(40) + 4) * SZ;
    } while (getpixel(fx + 5, fy + 5) != BLACK);
    setfillstyle(SOLID_FILL, RED);
    bar(fx, fy, fx + SZ - 1, fy + SZ - 1);
}

void showscore()
{
    char s[30];
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 0, 300, 15);
    sprintf(s, "Score: %d", score);
    setcolor(WHITE);
    outtextxy(5, 5, s);
}

int main()
{
    int gd = DETECT, gm, i, ch, nx, ny, over = 0;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    randomize();
    setcolor(WHITE);
    rectangle(SZ, 3 * SZ, getmaxx() - SZ, getmaxy() - SZ);
    for (i = 0; i < len; i++) {
        sx[i] = 200 - i * SZ;
        sy[i] = 200;
    }
    showscore();
    food();
    while (!over) {
        if (kbhit()) {
            ch = getch();
            if (ch == 27) break;
            if (ch == 0) {
                ch = getch();
                if ((ch == 72 && dir != 80) || (ch == 80 && dir != 72) ||
                    (ch == 75 && dir != 77) || (ch == 77 && dir != 75))
                    dir = ch;
            }
        }
        nx = sx[0]; ny = sy[0];
        switch (dir) {
        case 72: ny -= SZ; break;
        case 80: ny += SZ; break;
        case 75: nx -= SZ; break;
        case 77: nx += SZ; break;
        }
        i = getpixel(nx + 5, ny + 5);
        if (i == WHITE || i == GREEN || nx <= SZ || ny <= 3 * SZ) {
            over = 1;
            break;
        }
        if (i == RED) {
            len++;
            score += 10;
            showscore();
        } else {
            setfillstyle(SOLID_FILL, BLACK);
            bar(sx[len - 1], sy[len - 1], sx[len - 1] + SZ - 1, sy[len - 1] + SZ - 1);
        }
        for (i = len - 1; i > 0; i--) {
            sx[i] = sx[i - 1];
            sy[i] = sy[i - 1];
        }
        sx[0] = nx; sy[0] = ny;
        setfillstyle(SOLID_FILL, GREEN);
        bar(nx, ny, nx + SZ - 1, ny + SZ - 1);
        if (i == 0 && score > 0 && len == 6) food();
        delay(60);
    }
    if (over) {
        setcolor(YELLOW);
        settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
        outtextxy(200, 200, "GAME OVER");
        getch();
    }
    closegraph();
    printf("Your score: %d\n", score);
    return 0;
}
