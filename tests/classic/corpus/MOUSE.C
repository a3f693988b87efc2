/* Mouse through interrupt 33h: draw while the left button is down,
   right button quits */
#include <graphics.h>
#include <dos.h>
#include <conio.h>
#include <stdio.h>

union REGS in, out;

int initmouse()
{
    in.x.ax = 0;
    int86(0x33, &in, &out);
    return out.x.ax;
}

void showmouseptr()
{
    in.x.ax = 1;
    int86(0x33, &in, &out);
}

void getmousepos(int *button, int *x, int *y)
{
    in.x.ax = 3;
    int86(0x33, &in, &out);
    *button = out.x.bx;
    *x = out.x.cx;
    *y = out.x.dx;
}

int main()
{
    int gd = DETECT, gm, status, button, x, y, px = -1, py = -1;
    initgraph(&gd, &gm, "c:\\tc\\bgi");
    status = initmouse();
    if (status == 0) {
        closegraph();
        printf("Mouse support not available.\n");
        return 1;
    }
    showmouseptr();
    outtextxy(10, 10, "Left button draws, right button quits");
    setcolor(YELLOW);
    while (1) {
        getmousepos(&button, &x, &y);
        if (button & 2) break;
        if (button & 1) {
            if (px >= 0) line(px, py, x, y);
            else putpixel(x, y, YELLOW);
            px = x;
            py = y;
        } else
            px = -1;
        delay(5);
    }
    closegraph();
    return 0;
}
