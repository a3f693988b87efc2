/* Driver and mode information, text mode and back */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>

int main(void)
{
    int gdriver, gmode, lo, hi, xasp, yasp, mode;
    char drv[40], mname[40];

    detectgraph(&gdriver, &gmode);
    if (gdriver < 0) {
        printf("No graphics hardware detected\n");
        return 1;
    }
    initgraph(&gdriver, &gmode, "");
    if (graphresult() != grOk) return 1;
    mode = getgraphmode();
    strcpy(drv, getdrivername());
    strcpy(mname, getmodename(mode));
    getmoderange(gdriver, &lo, &hi);
    getaspectratio(&xasp, &yasp);
    outtextxy(10, 10, drv);
    outtextxy(10, 30, mname);
    rectangle(0, 0, getmaxx(), getmaxy());
    getch();
    restorecrtmode();
    printf("driver %s mode %d (%s) range %d..%d max %d\n", drv, mode, mname, lo, hi, getmaxmode());
    printf("aspect %d/%d, screen %dx%d\n", xasp, yasp, getmaxx() + 1, getmaxy() + 1);
    printf("Press a key to go back to graphics\n");
    getch();
    setgraphmode(mode);
    graphdefaults();
    setcolor(LIGHTRED);
    circle(getmaxx() / 2, getmaxy() / 2, 100);
    getch();
    closegraph();
    printf("done\n");
    return 0;
}
