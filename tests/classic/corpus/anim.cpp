// Double buffered animation with two pages
#include <graphics.h>
#include <math.h>

// Turns eight discs around the window's centre by 0.05 radians a frame until a key is pressed. One
// page is drawn while the other is shown, and they change roles each pass.
int main()
{
    initwindow(640, 480, "Double buffer");
    int page = 0;
    double a = 0;
    while (!kbhit()) {
        setactivepage(page);
        setvisualpage(1 - page);
        setbkcolor(COLOR(0, 0, 64));
        cleardevice();
        for (int i = 0; i < 8; i++) {
            int x = 320 + (int)(150 * cos(a + i * M_PI / 4));
            int y = 240 + (int)(150 * sin(a + i * M_PI / 4));
            setcolor(COLOR(255, 32 * i, 0));
            setfillstyle(SOLID_FILL, COLOR(255, 32 * i, 0));
            fillellipse(x, y, 20, 20);
        }
        setcolor(WHITE);
        outtextxy(10, 10, "Press a key");
        page = 1 - page;
        a += 0.05;
        delay(16);
    }
    // kbhit() only saw the key; this takes it.
    getch();
    closegraph();
    return 0;
}
