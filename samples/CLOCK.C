/* A clock face from sin and cos, as a DOS file: upper-case name and
 * includes. Prints where the hand of 3 o'clock points. */
#include <GRAPHICS.H>
#include <MATH.H>
#include <STDIO.H>
#include <CONIO.H>

int main(void) {
    int gd = DETECT, gm, h, cx = 320, cy = 240, x = 0, y = 0;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    circle(cx, cy, 200);
    for (h = 1; h <= 12; h++) {
        double a = h * 3.14159265358979 / 6;
        x = cx + (int)(180 * sin(a));
        y = cy - (int)(180 * cos(a));
        fillellipse(x, y, 5, 5);
        if (h == 3) printf("3 o'clock at %d,%d\n", x, y);
    }
    getch();
    closegraph();
    return 0;
}
