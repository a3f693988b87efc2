/*
 * Draws a running score and its average through bgiout for five rounds, then a closing text that
 * stays until a key is pressed.
 */
#include <graphics.h>
#include <cstdlib>
#include <ctime>
using namespace std;

int main()
{
    initwindow(600, 400, "Score");
    srand(time(0));
    int score = 0;
    for (int i = 0; i < 5; i++) {
        score += 10;
        cleardevice();
        bgiout << "Score: " << score << " round " << i + 1;
        outstreamxy(20, 20);
        // Dividing by a double keeps fractions; here each round gives 10.
        bgiout << "average " << score / (i + 1.0);
        outstreamxy(20, 40);
        delay(20);
    }
    settextstyle(BOLD_FONT, HORIZ_DIR, 3);
    setcolor(LIGHTMAGENTA);
    outtextxy(100, 200, (char *)"Game over");
    getch();
    closegraph();
    return 0;
}
