/* A student's program with functions and globals of its own named as the
 * window service and the library's inner parts name theirs. The library
 * must still draw (and delay) with its own, and the program's stay the
 * program's. Exit status: the number of failed checks. */
#include <graphics.h>
#include <stdio.h>

int Rectangle(int w, int h) {
    return w * h;
}
int Ellipse(int a) {
    return a + 1;
}
int LineTo(int x) {
    return x + 2;
}
int Polyline(int n) {
    return n + 3;
}
int Polygon(int n) {
    return n + 4;
}
unsigned Sleep(unsigned ms) {
    return ms + 5;
}
int CreateThread(void) {
    return 6;
}
int GetMessage(void) {
    return 7;
}
int GetMessageA(void) {
    return 8;
}
int GetLastError(void) {
    return 9;
}
int SelectObject(void) {
    return 10;
}
int BitBlt(void) {
    return 11;
}
int FillStyleBrushes = 12;
int TextOutA = 13;

static int failed;

static void expect(int ok, const char* what) {
    if (!ok) {
        printf("FAIL: %s\n", what);
        ++failed;
    }
}

int main(void) {
    initwindow(80, 60, "own names");
    setcolor(WHITE);
    line(2, 10, 40, 10);
    rectangle(5, 20, 30, 40);
    circle(60, 30, 10);
    delay(1);
    setfillstyle(SOLID_FILL, RED);
    bar(50, 50, 70, 58);
    outtextxy(0, 0, "A");
    expect(getpixel(20, 10) == WHITE, "line() draws");
    expect(getpixel(5, 30) == WHITE && getpixel(30, 20) == WHITE, "rectangle() draws");
    expect(getpixel(60, 20) == WHITE && getpixel(50, 30) == WHITE, "circle() draws");
    expect(getpixel(60, 54) == RED, "bar() fills");
    expect(getpixel(20, 30) == BLACK, "nothing else drawn");
    expect(Rectangle(3, 4) == 12 && Ellipse(1) == 2 && LineTo(1) == 3 && Polyline(1) == 4 &&
               Polygon(1) == 5 && Sleep(1) == 6 && CreateThread() == 6 && GetMessage() == 7 &&
               GetMessageA() == 8 && GetLastError() == 9 && SelectObject() == 10 &&
               BitBlt() == 11 && FillStyleBrushes == 12 && TextOutA == 13,
           "the program's own functions and globals");
    closegraph();
    if (!failed) printf("ok\n");
    return failed;
}
