// Enter your name in the graphics window
#include <graphics.h>
#include <string>
#include <iostream>
using namespace std;

int main()
{
    initwindow(500, 200, "Player name");
    string name;
    outtextxy(10, 10, (char *)"Enter your name and press Enter:");
    int c;
    // Code 13 is Enter; it ends the input and is not stored.
    while ((c = getch()) != 13) {
        if (c == 8) {
            // On an empty name size() - 1 would wrap around and erase would throw, hence the check
            // for Backspace.
            if (!name.empty()) name.erase(name.size() - 1);
        } else if (c >= 32 && c < 127) {
            name += (char)c;
        }
        // The bar wipes the old text, or deleted letters would stay visible.
        setfillstyle(SOLID_FILL, BLACK);
        bar(10, 40, 490, 60);
        outtextxy(10, 40, (char *)name.c_str());
    }
    setcolor(YELLOW);
    outtextxy(10, 100, (char *)("Hello, " + name).c_str());
    getch();
    closegraph();
    cout << "name=" << name << endl;
    return 0;
}
