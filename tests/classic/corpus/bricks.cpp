// Brick breaker
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <stdlib.h>

// A brick breaker that keeps no table of bricks: the window is the record, and getpixel() tells
// what still stands. Each pass handles a key, erases ball and paddle, moves the ball, tests for
// hits and draws both again. The ball must be erased before bx and by change, since they alone
// hold its old place.
int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "C:\\TURBOC3\\BGI");
    int px = 280, bx = 320, by = 400, dx = 3, dy = -3, score = 0, lives = 3;
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 10; c++) {
            setfillstyle(SOLID_FILL, r + 9);
            bar(c * 64 + 2, r * 20 + 40, c * 64 + 61, r * 20 + 57);
        }
    int running = 1;
    while (running && lives > 0) {
        if (kbhit()) {
            int k = getch();
            if (k == 27) running = 0;
            else if (k == 0 || k == 224) {
                k = getch();
                if (k == KEY_LEFT && px > 0) px -= 20;
                if (k == KEY_RIGHT && px < 560) px += 20;
            }
        }
        setfillstyle(SOLID_FILL, BLACK);
        bar(bx - 4, by - 4, bx + 4, by + 4);
        // The key may already have moved px, so the paddle's whole strip is cleared.
        bar(0, 450, 639, 460);
        bx += dx;
        by += dy;
        if (bx < 5 || bx > 634) dx = -dx;
        if (by < 5) dy = -dy;
        // Looks 5 pixels ahead, just beyond the ball's radius of 4.
        int hit = getpixel(bx, by + (dy < 0 ? -5 : 5));
        if (hit != BLACK && by < 150) {
            int c = bx / 64, r = (by - 40) / 20;
            setfillstyle(SOLID_FILL, BLACK);
            bar(c * 64 + 2, r * 20 + 40, c * 64 + 61, r * 20 + 57);
            dy = -dy;
            score++;
        }
        if (by >= 445 && bx >= px && bx <= px + 80) dy = -dy;
        if (by > 470) { lives--; bx = 320; by = 400; dy = -3; }
        setfillstyle(SOLID_FILL, WHITE);
        bar(px, 450, px + 80, 460);
        setfillstyle(SOLID_FILL, YELLOW);
        fillellipse(bx, by, 4, 4);
        delay(10);
    }
    closegraph();
    return score >= 0 ? 0 : 1;
}
