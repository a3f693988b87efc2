// A tangram square from seven constant pieces, then the finished square
// copied through a vector into a second place.
#include <graphics.h>
#include <vector>
#include <cstdio>

// Corners are x, y pairs. The seven pieces meet without overlap and fill the square from 100 to
// 300 on both axes: their areas add up to 200 * 200.
const int big1[] = {100, 100, 300, 100, 200, 200};
const int big2[] = {100, 100, 200, 200, 100, 300};
const int mid[] = {300, 300, 200, 300, 300, 200};
const int small1[] = {300, 100, 300, 200, 250, 150};
const int small2[] = {200, 200, 150, 250, 250, 250};
const int square[] = {250, 150, 300, 200, 250, 250, 200, 200};
const int para[] = {100, 300, 150, 250, 250, 250, 200, 300};

struct Piece {
    // Points into one of the constant arrays above; count is in corners, so it must be half the
    // array's length.
    const int *points;
    int count, color;
};

int main()
{
    initwindow(640, 400, "Tangram");
    const Piece pieces[] = {{big1, 3, RED},       {big2, 3, BLUE},   {mid, 3, GREEN},
                            {small1, 3, MAGENTA}, {small2, 3, CYAN}, {square, 4, YELLOW},
                            {para, 4, BROWN}};
    setcolor(WHITE);
    for (const Piece &p : pieces) {
        setfillstyle(SOLID_FILL, p.color);
        fillpoly(p.count, p.points);
    }
    drawpoly(3, big1);

    // The size must come from the same rectangle that getimage reads below, or the buffer would
    // not fit the image.
    std::vector<char> copy(imagesize(100, 100, 300, 300));
    getimage(100, 100, 300, 300, copy.data());
    const std::vector<char> &saved = copy;
    putimage(380, 100, saved.data(), COPY_PUT);
    std::printf("%u bytes copied\n", (unsigned)copy.size());
    getch();
    closegraph();
    return 0;
}
