// Catch the falling balls with the basket (arrow keys), drawn on two
// pages; a missing background picture leaves the sky plain.
#include <graphics.h>
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>

// Each frame paints the whole scene on the hidden page, swaps it into view and then moves basket
// and ball, for at most 2000 frames.
int main()
{
    initwindow(400, 300, "Catch", 50, 50, true);
    int basket = 170, ballx = 200, bally = 0, caught = 0, missed = 0, frames = 0;
    // A fixed seed repeats the same sequence of balls with the same C library.
    srand(7);
    while (!GetAsyncKeyState(VK_ESCAPE) && frames < 2000) {
        setfillstyle(SOLID_FILL, LIGHTBLUE);
        bar(0, 0, 400, 300);
        readimagefile("sky.jpg", 0, 0, 399, 299);   // not shipped with the game
        setfillstyle(SOLID_FILL, GREEN);
        bar(0, 280, 400, 300);
        setcolor(RED);
        setfillstyle(SOLID_FILL, RED);
        fillellipse(ballx, bally, 8, 8);
        setfillstyle(SOLID_FILL, BROWN);
        bar(basket, 260, basket + 60, 275);
        setcolor(WHITE);
        bgiout << "caught " << caught << "  missed " << missed;
        // Draws the text collected in bgiout.
        outstreamxy(10, 10);
        swapbuffers();

        if (GetAsyncKeyState(VK_LEFT) && basket > 0) basket -= 6;
        if (GetAsyncKeyState(VK_RIGHT) && basket < 340) basket += 6;
        bally += 6;
        // At 6 pixels a frame, a ball reaches 264 and is judged after 44 frames.
        if (bally >= 260) {
            if (ballx >= basket && ballx <= basket + 60) caught++;
            else missed++;
            bally = 0;
            // Gives 20 to 379, which keeps a ball of radius 8 inside the window.
            ballx = 20 + rand() % 360;
        }
        frames++;
        delay(15);
    }
    printf("caught %d missed %d after %d frames, page %d shown\n", caught, missed, frames,
           getvisualpage());
    closegraph();
    return 0;
}
