// Pre-standard C++ as old courses taught it: iostream.h, void main, and
// random from stdlib.h.
#include <graphics.h>
#include <iostream.h>
#include <stdlib.h>

void main() {
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "");
    randomize();
    int stars = 0;
    for (int i = 0; i < 300; i++) {
        putpixel(random(getmaxx() + 1), random(getmaxy() + 1), WHITE);
        stars++;
    }
    getch();
    closegraph();
    cout << stars << " stars" << endl;
}
