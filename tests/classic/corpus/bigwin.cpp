// A window as large as the screen allows, double buffered
#include <graphics.h>
#include <stdio.h>

// Slides a bar to the right over twenty frames, then reads its colour back.
int main()
{
    int w = getmaxwidth(), h = getmaxheight();
    initwindow(w, h, "Full", 0, 0, true);
    for (int f = 0; f < 20; f++) {
        cleardevice();
        setfillstyle(SOLID_FILL, COLOR(0, 128 + f * 5, 0));
        bar(f * 10, 100, f * 10 + 100, 200);
        swapbuffers();
        delay(10);
    }
    // The last frame, f = 19, covers x from 190 to 290 in green 128 + 95 = 223.
    int c = getpixel(200, 150);
    printf("size %s, green %d, %s\n", getwindowwidth() >= getmaxx() + 1 ? "ok" : "bad",
           GREEN_VALUE(c), IS_RGB_COLOR(c) ? "rgb" : "bgi");
    getch();
    closegraph(CURRENT_WINDOW);
    return 0;
}
