/* A report card in the default font, lines 12 pixels apart as on the
   school's machines; the title is underlined by its measured width. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

char *subject[] = {"Mathematics", "Physics", "Chemistry", "English", "Computer Sc."};
int marks[] = {78, 65, 82, 71, 94};

int main(void)
{
    int gd = DETECT, gm, i, y, total = 0;
    char row[60];

    initgraph(&gd, &gm, "");
    setcolor(YELLOW);
    outtextxy(20, 10, "REPORT CARD - CLASS XII");
    line(20, 10 + textheight("R") + 2, 20 + textwidth("REPORT CARD - CLASS XII"),
         10 + textheight("R") + 2);
    setcolor(WHITE);
    y = 30;
    for (i = 0; i < 5; i++) {
        sprintf(row, "%-14s %3d", subject[i], marks[i]);
        outtextxy(20, y, row);
        total += marks[i];
        y += 12;
    }
    setcolor(LIGHTGREEN);
    sprintf(row, "Total %d  Percentage %d%%", total, total / 5);
    outtextxy(20, y + 6, row);
    printf("text %dx%d, total %d\n", textwidth("M"), textheight("M"), total);
    getch();
    closegraph();
    return 0;
}
