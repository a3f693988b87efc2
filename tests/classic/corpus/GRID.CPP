// A Turbo C++ program that keeps using a for statement's variable after
// the loop, as Turbo C++'s scope allowed; and loops of standard C++ too.
#include <iostream.h>
#include <graphics.h>
#include <conio.h>

struct Cell { int i; };

int drawn(int n)
{
    int count = 0;
    for (int k = 0; k < n; k++) count++;
    for (int k = 0; k < n; k++) count++;   // declared again: standard C++
    if (n > 0) for (int m = 0; m < n; m++) count--;
    return count;
}

int main()
{
    int gd = DETECT, gm;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    Cell c;
    for (int i = 0; i < 8; i++) {
        for (int j = 0; j < 8; j++) {
            setfillstyle(SOLID_FILL, (i + j) % 2 ? LIGHTGRAY : BLUE);
            bar(100 + j * 40, 40 + i * 40, 139 + j * 40, 79 + i * 40);
        }
        c.i = j;
    }
    setcolor(YELLOW);
    for (i = 0; i <= 8; i++) line(100, 40 + i * 40, 420, 40 + i * 40);
    getch();
    closegraph();
    cout << "lines " << i << ", row of " << c.i << ", counted " << drawn(8) << endl;
    return 0;
}
