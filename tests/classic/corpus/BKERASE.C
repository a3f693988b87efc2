/* BKERASE.C -- a menu that reports its colours before initgraph, then a
   scene on a blue background: setbkcolor after drawing recolours it, and a
   box is moved by erasing it with a bar in the background colour. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <dos.h>

void main()
{
    int gd = DETECT, gm, x, err;

    printf("menu colours %d on %d, max %d, graphresult %d\n", getcolor(),
           getbkcolor(), getmaxcolor(), graphresult());
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    err = graphresult();
    if (err != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(err));
        return;
    }
    setcolor(YELLOW);
    rectangle(20, 20, 619, 459);
    setfillstyle(SOLID_FILL, RED);
    bar(100, 100, 199, 199);
    /* the background turns blue under what is already drawn */
    setbkcolor(BLUE);
    /* a box walks right, erased each step in the background colour */
    for (x = 250; x <= 400; x += 10) {
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        bar(x, 300, x + 39, 339);
        delay(10);
        setfillstyle(SOLID_FILL, getbkcolor());
        bar(x, 300, x + 39, 339);
    }
    setfillstyle(SOLID_FILL, LIGHTGREEN);
    bar(x, 300, x + 39, 339);
    printf("box at %d, background %d, pixel %d\n", x, getbkcolor(), getpixel(5, 5));
    getch();
    closegraph();
}
