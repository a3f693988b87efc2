// A Windows-era arcade loop: the paddle follows the arrow keys as long as
// they are held (GetAsyncKeyState), frames are paced with GetTickCount and
// drawn on a hidden page. Esc ends the game.
#include <graphics.h>
#include <windows.h>

#include <cstdio>

int main() {
    initwindow(400, 300, "Arcade");
    int x = 200, page = 0, frames = 0;
    DWORD next = GetTickCount();
    while (!(GetAsyncKeyState(VK_ESCAPE) & 0x8000)) {
        if (GetAsyncKeyState(VK_LEFT) & 0x8000) x -= 4;
        if (GetAsyncKeyState(VK_RIGHT) & 0x8000) x += 4;
        if (x < 20) x = 20;
        if (x > 380) x = 380;
        setactivepage(page);
        cleardevice();
        setfillstyle(SOLID_FILL, YELLOW);
        bar(x - 20, 270, x + 20, 280);
        setvisualpage(page);
        page = 1 - page;
        ++frames;
        next += 16;
        const DWORD now = GetTickCount();
        if (next > now) Sleep(next - now);
    }
    closegraph();
    std::printf("paddle at %s\n", x > 200 ? "right" : x < 200 ? "left" : "centre");
    return frames > 0 ? 0 : 1;
}
