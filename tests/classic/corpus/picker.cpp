// Colour picker: a red-green field and the sixteen BGI colours; a click
// shows what lies under the mouse, a right click ends.
#include <graphics.h>
#include <stdio.h>

int main()
{
    initwindow(420, 300, "Colour picker");
    // The position gives the colour: x is red, y is green and blue stays at 128, so (200, 50)
    // shows red 200, green 50.
    for (int y = 0; y < 256; y++)
        for (int x = 0; x < 256; x++)
            putpixel(x, y, COLOR(x, y, 128));
    for (int c = 0; c < 16; c++) {
        setfillstyle(SOLID_FILL, c);
        // Cells are 36 pixels apart in four columns; colour 6 is in column 2, row 1, with its
        // corner at (342, 36).
        bar(270 + (c % 4) * 36, (c / 4) * 36, 270 + (c % 4) * 36 + 34, (c / 4) * 36 + 34);
    }
    // The program never reads mouse moves, so they need not be queued.
    setmousequeuestatus(WM_MOUSEMOVE, false);
    int picks = 0;
    while (!ismouseclick(WM_RBUTTONDOWN)) {
        if (!ismouseclick(WM_LBUTTONDOWN)) {
            delay(10);
            // Goes back to the loop condition, so a right click is noticed even when nothing is
            // picked.
            continue;
        }
        int x, y;
        getmouseclick(WM_LBUTTONDOWN, x, y);
        int c = getpixel(x, y);
        setfillstyle(SOLID_FILL, c);
        bar(270, 160, 410, 200);
        setcolor(WHITE);
        // A pixel may hold a BGI colour number or an RGB value, and the two are described
        // differently.
        if (IS_BGI_COLOR(c))
            bgiout << "colour number " << c;
        else
            bgiout << "red " << RED_VALUE(c) << " green " << GREEN_VALUE(c) << " blue "
                   << BLUE_VALUE(c);
        // Writes the text collected in bgiout to the window and empties the stream for the next
        // pick.
        outstreamxy(10, 270);
        printf("pick %d: %s %d %d %d, shown as %06X\n", ++picks, IS_RGB_COLOR(c) ? "rgb" : "bgi",
               RED_VALUE(c), GREEN_VALUE(c), BLUE_VALUE(c), converttorgb(getdisplaycolor(c)));
        // Makes each pick appear at once even if the output goes to a pipe or file.
        fflush(stdout);
    }
    closegraph();
    return 0;
}
