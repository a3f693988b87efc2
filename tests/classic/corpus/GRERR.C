/* Linked-in drivers and fonts, and the error checks of a careful program. */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>

void check(char *what)
{
    int e = graphresult();
    printf("%s: %d %s\n", what, e, e == grOk ? "ok" : grapherrormsg(e));
}

int main(void)
{
    int gd = VGA, gm = VGAHI, lo, hi, f, sf;

    if (registerbgidriver(EGAVGA_driver) < 0) {
        printf("driver not linked\n");
        exit(1);
    }
    if (registerbgifont(triplex_font) < 0 || registerbgifont(small_font) < 0 ||
        registerbgifont(sansserif_font) < 0 || registerbgifont(gothic_font) < 0) {
        printf("font not linked\n");
        exit(1);
    }
    initgraph(&gd, &gm, "..\\bgi");
    check("initgraph");

    setfillstyle(25, RED);
    check("bad fill");
    getmoderange(EGA, &lo, &hi);
    printf("ega modes %d..%d\n", lo, hi);
    getmoderange(0, &lo, &hi);
    check("bad driver");
    printf("message %s\n", grapherrormsg(grFontNotFound));
    if (grapherrormsg(-16) == NULL) printf("no message for -16\n");

    f = installuserfont("LITT.CHR");
    sf = installuserfont("C:\\TC\\BGI\\SCRI.CHR");
    printf("fonts %d %d\n", f, sf);

    setcolor(YELLOW);
    settextstyle(f, HORIZ_DIR, 8);
    outtextxy(20, 20, "Small font");
    setcolor(LIGHTGREEN);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
    outtextxy(20, 100, "Gothic");
    setcolor(WHITE);
    settextstyle(sf, HORIZ_DIR, 3);
    outtextxy(20, 200, "Script");
    check("after text");

    /* the fill style survives the bad call */
    setfillstyle(SOLID_FILL, BLUE);
    setfillstyle(99, RED);
    bar(300, 300, 400, 400);
    check("bad fill again");

    getch();
    closegraph();
    return 0;
}
