// Move a box with the arrow keys (KEY_UP, ...), Esc ends
#include <graphics.h>
#include <iostream>

// Draws the box, waits for one key and changes the position for the next pass, so nothing moves
// between keys.
int main()
{
    initwindow(640, 480, "Arrow keys");
    int x = 300, y = 220, c;
    do {
        cleardevice();
        setfillstyle(SOLID_FILL, LIGHTCYAN);
        bar(x, y, x + 40, y + 40);
        c = getch();
        if (c == 0) {
            c = getch();
            switch (c) {
            case KEY_UP: y -= 20; break;
            case KEY_DOWN: y += 20; break;
            case KEY_LEFT: x -= 20; break;
            case KEY_RIGHT: x += 20; break;
            case KEY_HOME: x = 0; y = 0; break;
            // The next pass clears the window, so the text stays only while this getch() waits.
            case KEY_F1: outtextxy(10, 10, "help"); getch(); break;
            }
        }
    } while (c != 27);
    closegraph();
    std::cout << "box at " << x << "," << y << std::endl;
    return 0;
}
