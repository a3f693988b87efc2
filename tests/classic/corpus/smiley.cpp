/*
 * Draws a yellow smiling face, blinks one eye three times and waits for a key.
 */
#include <graphics.h>
#include <conio.h>
#include <dos.h>

int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "");
    setcolor(YELLOW);
    circle(320, 240, 120);
    setfillstyle(SOLID_FILL, YELLOW);
    // The yellow circle is the border that stops the fill. Eyes and mouth come later, since black
    // would not stop it and they would be painted over.
    floodfill(320, 240, YELLOW);
    setcolor(BLACK);
    setfillstyle(SOLID_FILL, BLACK);
    fillellipse(275, 200, 12, 20);
    fillellipse(365, 200, 12, 20);
    ellipse(320, 260, 200, 340, 70, 40);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    arc(320, 250, 210, 330, 60);
    // wink: blink the right eye a few times
    for (int i = 0; i < 3; i++) {
        setfillstyle(SOLID_FILL, YELLOW);
        // Only the inside turns yellow: the outline uses the drawing colour, which is still black.
        fillellipse(365, 200, 13, 21);
        delay(50);
        setfillstyle(SOLID_FILL, BLACK);
        fillellipse(365, 200, 12, 20);
        delay(50);
    }
    getch();
    closegraph();
    return 0;
}
