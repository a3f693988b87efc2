/* Digital clock with the DOS time and date */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <time.h>

void main()
{
    int gd = DETECT, gm;
    struct time t;
    struct date d;
    char buf[40];
    clock_t start;
    time_t now;
    struct tm *lt;

    textmode(C80);
    _setcursortype(_NOCURSOR);
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    start = clock();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 4);
    while (!kbhit()) {
        gettime(&t);
        getdate(&d);
        setfillstyle(SOLID_FILL, BLUE);
        bar(100, 180, 540, 300);
        sprintf(buf, "%02d:%02d:%02d", t.ti_hour, t.ti_min, t.ti_sec);
        setcolor(LIGHTGREEN);
        outtextxy(130, 200, buf);
        sprintf(buf, "%02d/%02d/%d", d.da_day, d.da_mon, d.da_year);
        setcolor(WHITE);
        outtextxy(130, 250, buf);
        delay(100);
    }
    getch();
    closegraph();
    _setcursortype(_NORMALCURSOR);
    now = time(NULL);
    lt = localtime(&now);
    printf("date %s, ", d.da_year == lt->tm_year + 1900 && d.da_mon == lt->tm_mon + 1 ? "ok" : "wrong");
    printf("hour %s, ", t.ti_hour == lt->tm_hour || (t.ti_hour + 1) % 24 == lt->tm_hour ? "ok" : "wrong");
    printf("%s\n", (clock() - start) * 10 / CLK_TCK >= 3 ? "timing ok" : "timing wrong");
}
