/* A demonstration shell: a framed main window with a header, a status
   line at the bottom and each demo drawn in a clipped viewport. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>

int maxx, maxy;

void draw_border(void)
{
    struct viewporttype vp;
    setcolor(WHITE);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    getviewsettings(&vp);
    rectangle(0, 0, vp.right - vp.left, vp.bottom - vp.top);
}

void status_line(char *msg)
{
    int height;
    setviewport(0, 0, maxx, maxy, 1);
    setcolor(WHITE);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setfillstyle(EMPTY_FILL, 0);
    height = textheight("H");
    bar(0, maxy - (height + 4), maxx, maxy);
    rectangle(0, maxy - (height + 4), maxx, maxy);
    outtextxy(maxx / 2, maxy - (height + 2), msg);
    setviewport(1, height + 5, maxx - 1, maxy - (height + 5), 1);
}

void main_window(char *header)
{
    int height;
    cleardevice();
    setcolor(WHITE);
    setviewport(0, 0, maxx, maxy, 1);
    height = textheight("H");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(maxx / 2, 2, header);
    setviewport(0, height + 4, maxx, maxy - (height + 4), 1);
    draw_border();
    setviewport(1, height + 5, maxx - 1, maxy - (height + 5), 1);
}

void pause(void)
{
    status_line("Esc aborts or press a key...");
    if (getch() == 27) {
        closegraph();
        printf("aborted\n");
        exit(0);
    }
}

int main(void)
{
    int gd = DETECT, gm, i;
    struct viewporttype vp;

    initgraph(&gd, &gm, "");
    maxx = getmaxx();
    maxy = getmaxy();

    main_window("Circle demonstration");
    status_line("Circles of every colour");
    getviewsettings(&vp);
    for (i = 1; i <= 15; i++) {
        setcolor(i);
        circle((vp.right - vp.left) / 2, (vp.bottom - vp.top) / 2, i * 20);
    }
    pause();

    main_window("Bars clipped by the viewport");
    status_line("The bars run past the frame");
    for (i = 0; i < 8; i++) {
        setfillstyle(i + 1, i + 9);
        bar(-40 + i * 90, 50 + i * 20, 60 + i * 90, 600);
    }
    pause();
    closegraph();
    printf("done\n");
    return 0;
}
