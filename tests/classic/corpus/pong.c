/* Pong: W/S for the left paddle, arrow keys for the right one, Esc quits */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

int main()
{
    /* ly and ry are the top edges of the paddles, bx and by the centre of the ball, dx and dy its
       movement per frame. */
    int gd = DETECT, gm, ly = 200, ry = 200, bx = 320, by = 240, dx = 5, dy = 3;
    int lscore = 0, rscore = 0, ch, maxx, maxy, frames = 0;
    char buf[20];
    initgraph(&gd, &gm, "");
    maxx = getmaxx();
    maxy = getmaxy();
    for (;;) {
        /* Handles all waiting keys before the ball moves, so key repeats do not pile up behind the
           20 ms frames. */
        while (kbhit()) {
            ch = getch();
            /* A break would leave only the inner loop, so goto is used to end both. */
            if (ch == 27) goto done;
            if (ch == 'w' && ly > 0) ly -= 15;
            if (ch == 's' && ly < maxy - 80) ly += 15;
            /* Arrow keys arrive as 0 followed by a second code, 72 for up and 80 for down. */
            if (ch == 0) {
                ch = getch();
                if (ch == 72 && ry > 0) ry -= 15;
                if (ch == 80 && ry < maxy - 80) ry += 15;
            }
        }
        bx += dx; by += dy;
        if (by <= 5 || by >= maxy - 5) dy = -dy;
        /* The paddle's face is at x = 20 and the ball's radius is 5, so they touch at 25; the
           right side mirrors this. */
        if (bx <= 25 && by >= ly && by <= ly + 80) dx = -dx;
        if (bx >= maxx - 25 && by >= ry && by <= ry + 80) dx = -dx;
        /* A miss resets the position but not dx, so the ball keeps heading towards the side that
           missed. */
        if (bx < 0) { rscore++; bx = 320; by = 240; }
        if (bx > maxx) { lscore++; bx = 320; by = 240; }
        cleardevice();
        setfillstyle(SOLID_FILL, WHITE);
        bar(10, ly, 20, ly + 80);
        bar(maxx - 20, ry, maxx - 10, ry + 80);
        setcolor(LIGHTGREEN);
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        fillellipse(bx, by, 5, 5);
        setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
        setcolor(DARKGRAY);
        line(maxx / 2, 0, maxx / 2, maxy);
        setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
        sprintf(buf, "%d : %d", lscore, rscore);
        setcolor(WHITE);
        outtextxy(maxx / 2 - 20, 10, buf);
        delay(20);
        frames++;
    }
done:
    closegraph();
    printf("final %d:%d after %s\n", lscore, rscore, frames > 0 ? "play" : "nothing");
    return 0;
}
