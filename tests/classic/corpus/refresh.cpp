// Many small drawings with automatic refreshing off, shown at once; the
// window's close box ends the program
#include <graphics.h>
#include <stdlib.h>

int main()
{
    initwindow(500, 500, "Refresh");
    setrefreshingbgi(false);
    for (;;) {
        for (int i = 0; i < 2000; i++)
            putpixel(rand() % 500, rand() % 250, rand() % 15 + 1);
        setfillstyle(SOLID_FILL, getactivepage() == getvisualpage() ? LIGHTGREEN : RED);
        bar(0, 300, 500, 500);
        refreshallbgi();
        refreshbgi(0, 0, 100, 100);
        delay(20);
    }
}
