// Tiles with fill patterns kept as unsigned bytes
#include <graphics.h>
#include <stdio.h>

// Each byte is one row of the 8 by 8 pattern, its top bit the leftmost pixel.
const unsigned char bricks[8] = {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08};
unsigned char dots[8] = {0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11};

int main()
{
    initwindow(400, 300, "Tiles");
    setfillpattern(bricks, RED);
    bar(0, 0, 200, 150);
    setfillpattern(dots, WHITE);
    bar(200, 0, 400, 150);
    unsigned char back[8];
    // Gives the pattern set last, dots, so the program prints "pattern 44 11".
    getfillpattern(back);
    printf("pattern %02X %02X\n", back[1], back[3]);
    getch();
    closegraph();
    return 0;
}
