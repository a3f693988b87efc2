// A four-function calculator: buttons with centred labels, clicked with
// the mouse; the display shows the number being typed and the results.
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// A calculator that works strictly from left to right: an operator first applies the pending one,
// op, to acc and the number shown, so 2 + 3 * 4 = gives 20. The text in shown is both the display
// and the number being typed, and fresh says that the next digit starts a new one. Drawing and
// click lookup share the layout constants, so they must change together.
const char *keys[4][4] = {{"7", "8", "9", "/"},
                          {"4", "5", "6", "*"},
                          {"1", "2", "3", "-"},
                          {"C", "0", "=", "+"}};
const int bx = 20, by = 90, bw = 60, bh = 50, gap = 10;
char shown[32] = "0";

void button(int r, int c, int color)
{
    int l = bx + c * (bw + gap), t = by + r * (bh + gap);
    setfillstyle(SOLID_FILL, color);
    bar(l, t, l + bw, t + bh);
    setcolor(WHITE);
    rectangle(l, t, l + bw, t + bh);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setbkcolor(color);
    outtextxy(l + bw / 2, t + bh / 2, keys[r][c]);
    setbkcolor(BLACK);
}

void display()
{
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(20, 20, 290, 70);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 3);
    settextjustify(RIGHT_TEXT, CENTER_TEXT);
    setcolor(BLACK);
    setbkcolor(LIGHTGRAY);
    outtextxy(280, 45, shown);
    setbkcolor(BLACK);
}

int main()
{
    initwindow(310, 340, "Calculator");
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++)
            button(r, c, c == 3 ? BLUE : DARKGRAY);
    display();
    double acc = 0;
    char op = 0;
    bool fresh = true;
    int presses = 0;
    while (!ismouseclick(WM_RBUTTONDOWN)) {
        if (!ismouseclick(WM_LBUTTONDOWN)) {
            delay(10);
            continue;
        }
        int x, y;
        getmouseclick(WM_LBUTTONDOWN, x, y);
        int c = (x - bx) / (bw + gap), r = (y - by) / (bh + gap);
        // Division rounds towards zero, so x = 15 would also give column 0 without the first two
        // tests. A click in a gap counts for the button left of it or above it.
        if (x < bx || y < by || c > 3 || r > 3) continue;
        const char *k = keys[r][c];
        presses++;
        if (*k >= '0' && *k <= '9') {
            // Dropping a lone 0 avoids numbers such as 07.
            if (fresh || !strcmp(shown, "0")) shown[0] = 0;
            if (strlen(shown) < 12) strcat(shown, k);
            fresh = false;
        } else if (*k == 'C') {
            strcpy(shown, "0");
            acc = 0;
            op = 0;
            fresh = true;
        } else {
            // For 7 + 5 =, the plus stores 7, and the equals sign adds 5 and clears op, so the
            // next number replaces acc.
            double v = atof(shown);
            if (op == '+') acc += v;
            else if (op == '-') acc -= v;
            else if (op == '*') acc *= v;
            else if (op == '/') acc = v != 0 ? acc / v : 0;
            else acc = v;
            op = *k == '=' ? 0 : *k;
            sprintf(shown, "%g", acc);
            fresh = true;
        }
        button(r, c, LIGHTBLUE);
        display();
        delay(60);
        button(r, c, c == 3 ? BLUE : DARKGRAY);
    }
    printf("%d presses, shows %s\n", presses, shown);
    closegraph();
    return 0;
}
