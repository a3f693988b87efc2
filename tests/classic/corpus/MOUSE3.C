/* The mouse through Turbo C's pseudo-registers */
#include <graphics.h>
#include <dos.h>
#include <stdio.h>

int main()
{
    int gd = DETECT, gm, b, x, y;
    initgraph(&gd, &gm, "");
    _AX = 0;
    geninterrupt(0x33);
    if (_AX == 0) {
        closegraph();
        printf("no mouse\n");
        return 1;
    }
    _AX = 1;
    geninterrupt(0x33);
    do {
        _AX = 3;
        geninterrupt(0x33);
        b = _BX;
        x = _CX;
        y = _DX;
        if (b & 1) {
            setfillstyle(SOLID_FILL, LIGHTGREEN);
            bar(x - 5, y - 5, x + 5, y + 5);
        }
        delay(5);
    } while (!(b & 2));
    closegraph();
    printf("right button at %d %d\n", x, y);
    return 0;
}
