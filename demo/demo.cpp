// Animation demo: a ring of circles, a bouncing circle with a pulsing radius,
// a double square that grows and shrinks and a drifting caption, drawn on the
// hidden page and shown with swapbuffers, until a key is pressed.
#include <graphics.h>

#include <cmath>
#include <cstdlib>

int radio = 5; // half the side of the outer centred square
int dr = 5;    // change of radio per frame

void cuadro(int a) {
    int left = getmaxx() / 2 - a;
    int top = getmaxy() / 2 - a;
    int right = getmaxx() / 2 + a;
    int bottom = getmaxy() / 2 + a;
    rectangle(left, top, right, bottom);
    rectangle(left + 3, top + 3, right - 3, bottom - 3);
}

void circulos(int x, int y, int r) {
    circle(x, y, r);
}

void fondo() {
    const double pi = 3.141592653589793;
    setcolor(LIGHTBLUE);
    for (int i = 0; i < 40; i++) {
        double ry = getmaxx() / 5;
        int y = static_cast<int>(ry * std::sin(i * pi / 18.0));
        y += getmaxx() / 2;
        double rx = getmaxx() / 5;
        int x = static_cast<int>(rx * std::cos(i * pi / 18.0));
        x += getmaxx() / 2;
        circle(x, y, 50);
    }
}

int main() {
    initwindow(500, 500);

    int max_x = getmaxx();
    int max_y = getmaxy();
    int circle_x = std::rand() % max_x;
    int circle_y = std::rand() % max_y;
    int circle_r = 5;
    int circle_dx = std::rand() % 10 + 2;
    int circle_dy = std::rand() % 10 + 2;
    int circle_dr = 1;
    int text_x = 100;
    int text_y = 100;
    int text_dx = std::rand() % 10 + 2;
    int text_dy = std::rand() % 10 - 2;
    char caption[20] = "Uso de doble buffer";
    int page = 0;

    while (!kbhit()) {
        setvisualpage(page);
        setactivepage(1 - page);
        cleardevice();
        fondo();
        setcolor(YELLOW);
        circulos(circle_x, circle_y, circle_r);
        setcolor(LIGHTGREEN);
        cuadro(radio);
        outtextxy(text_x, text_y, caption);
        delay(20);
        page = 1 - page;
        swapbuffers();

        radio += dr;
        circle_x += circle_dx;
        circle_y += circle_dy;
        circle_r += circle_dr;
        if (circle_r > 30 || circle_r <= 4) circle_dr = -circle_dr;
        if (radio > getmaxx() / 2) dr = -dr;
        if (radio <= 4) dr = -dr;
        if (circle_x > getmaxx() - circle_r || circle_x < 0) circle_dx = -circle_dx;
        if (circle_y < 0 || circle_y > getmaxy() - circle_r) circle_dy = -circle_dy;
        text_x += text_dx;
        text_y += text_dy;
        if (text_x > getmaxx() - textwidth(caption) || text_x < 0) text_dx = -text_dx;
        if (text_y > getmaxy() - textheight(caption) || text_y < 0) text_dy = -text_dy;
    }
    getch();
    return 0;
}
