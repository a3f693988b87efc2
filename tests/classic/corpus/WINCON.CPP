// Console menu in the Windows style, then graphics
#include <windows.h>
#include <graphics.h>
#include <iostream>
using namespace std;

void gotoxy(int x, int y)
{
    COORD c;
    c.X = x;
    c.Y = y;
    SetConsoleCursorPosition(GetStdHandle(STD_OUTPUT_HANDLE), c);
}

void textcolor(int color)
{
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), color);
}

int main()
{
    SetConsoleTitle("Shapes menu");
    CONSOLE_CURSOR_INFO ci = {1, FALSE};
    SetConsoleCursorInfo(GetStdHandle(STD_OUTPUT_HANDLE), &ci);
    gotoxy(10, 2);
    textcolor(14);
    cout << "SHAPES MENU" << endl;
    textcolor(7);
    gotoxy(10, 4);
    cout << "1. Circles";
    gotoxy(10, 5);
    cout << "2. Quit";
    gotoxy(10, 7);
    cout << "Choice: ";
    char ch;
    cin >> ch;
    if (ch == '1') {
        initwindow(400, 400, "Circles");
        for (int r = 10; r < 200; r += 10) {
            setcolor(r / 10 % 15 + 1);
            circle(200, 200, r);
        }
        getch();
        closegraph();
    }
    ci.bVisible = TRUE;
    SetConsoleCursorInfo(GetStdHandle(STD_OUTPUT_HANDLE), &ci);
    cout << "bye" << endl;
    return 0;
}
