/* LIMITS.C -- the limits of the integer types from values.h, and a bar of
   each type's bits. */
#include <graphics.h>
#include <values.h>
#include <conio.h>
#include <stdio.h>

int main(void)
{
    int gd = DETECT, gm, i, smallest = MAXINT;
    int data[] = { 812, 77, 4051, 93, 610 };
    int bits[4];

    bits[0] = BITS(char);
    bits[1] = BITS(short);
    bits[2] = BITS(int);
    bits[3] = BITS(long);
    printf("MAXSHORT = %d\n", MAXSHORT);
    printf("MAXINT = %d\n", MAXINT);
    printf("MAXLONG = %ld\n", MAXLONG);
    for (i = 0; i < 5; i++)
        if (data[i] < smallest)
            smallest = data[i];
    printf("smallest %d\n", smallest);

    initgraph(&gd, &gm, "");
    for (i = 0; i < 4; i++) {
        setfillstyle(SOLID_FILL, i + 1);
        bar(50, 50 + i * 60, 50 + bits[i] * 8, 90 + i * 60);
    }
    getch();
    closegraph();
    return 0;
}
