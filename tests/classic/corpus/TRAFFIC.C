/* Traffic signal: red, yellow and green in turn until a key is hit. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <dos.h>

void lamp(int y, int on, int color)
{
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, on ? color : DARKGRAY);
    fillellipse(320, y, 30, 30);
}

int main(void)
{
    int gd = DETECT, gm, phase = 0, cycles = 0;
    char *word[3] = {"STOP", "READY", "GO"};

    initgraph(&gd, &gm, "");
    setfillstyle(SOLID_FILL, BROWN);
    bar(305, 320, 335, 460);
    setcolor(WHITE);
    rectangle(270, 90, 370, 330);
    setfillstyle(SOLID_FILL, BLACK);
    floodfill(320, 100, WHITE);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    while (!kbhit()) {
        lamp(140, phase == 0, RED);
        lamp(210, phase == 1, YELLOW);
        lamp(280, phase == 2, GREEN);
        setfillstyle(SOLID_FILL, BLACK);
        bar(200, 20, 440, 70);
        setcolor(phase == 0 ? LIGHTRED : phase == 1 ? YELLOW : LIGHTGREEN);
        outtextxy(320, 25, word[phase]);
        delay(phase == 1 ? 150 : 300);
        phase = (phase + 1) % 3;
        if (phase == 0) cycles++;
    }
    getch();
    closegraph();
    printf("%s after %d cycles\n", cycles > 0 ? "stopped" : "too soon", cycles);
    return 0;
}
