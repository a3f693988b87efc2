// A Windows-era C++ program's own window procedure and helpers, with the
// signatures the library's inner ones have: neither library may take them
// for its own (keys reach getch through the library's window procedure).
#include <graphics.h>
#include <tarnwick_test.h>

#include <cstdio>

long WndProc(HWND__*, unsigned message, unsigned long, long) {
    return message + 1;
}
void CenterToBox(int, int, int, int, int* left, int*, int*, int*) {
    *left = 42;
}

int main() {
    const int window = initwindow(40, 30, "own names");
    setcolor(YELLOW);
    line(0, 5, 39, 5);
    twtest_key_press(window, 'A', 'a');
    twtest_wait_idle(window, 5000);
    const bool key = kbhit() && getch() == 'a';
    int left = 0;
    CenterToBox(0, 0, 0, 0, &left, nullptr, nullptr, nullptr);
    const bool own = WndProc(nullptr, 1, 0, 0) == 2 && left == 42;
    const bool drawn = getpixel(20, 5) == YELLOW;
    closegraph();
    if (!key) std::puts("FAIL: a key reaches getch");
    if (!own) std::puts("FAIL: the program's own functions");
    if (!drawn) std::puts("FAIL: line() draws");
    return key && own && drawn ? 0 : 1;
}
