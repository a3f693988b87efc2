// Jumping bird: space jumps, escape quits (Windows style keys)
#include <graphics.h>
#include <windows.h>
#include <stdio.h>

int main()
{
    initwindow(600, 400, "Bird");
    int y = 200, v = 0, pipe = 600, gap = 150, frames = 0, page = 0;
    while (!(GetAsyncKeyState(VK_ESCAPE) & 0x8000)) {
        // The jump sets the speed and does not add to it, so holding space gives a steady climb of
        // 5 pixels a frame once gravity has added 1.
        if (GetAsyncKeyState(VK_SPACE) & 0x8000) v = -6;
        v += 1;
        y += v;
        if (y > 380) y = 380;
        if (y < 10) y = 10;
        pipe -= 4;
        // A new gap starts between 100 and 249, so its 120 pixel opening ends at 369 at the
        // lowest, inside the 400 pixel window.
        if (pipe < -50) { pipe = 600; gap = 100 + frames % 150; }
        // The frame is built on one page and shown when complete, which avoids flicker from the
        // clearing.
        setactivepage(page);
        setbkcolor(COLOR(100, 180, 255));
        cleardevice();
        setfillstyle(SOLID_FILL, COLOR(0, 160, 0));
        bar(pipe, 0, pipe + 50, gap);
        bar(pipe, gap + 120, pipe + 50, 400);
        setfillstyle(SOLID_FILL, YELLOW);
        setcolor(YELLOW);
        fillellipse(100, y, 12, 12);
        setvisualpage(page);
        page = 1 - page;
        frames++;
        Sleep(20);
    }
    closegraph();
    printf("%s\n", frames > 5 ? "flew" : "no frames");
    return 0;
}
