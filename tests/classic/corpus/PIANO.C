/* Keyboard piano: keys a s d f g h j k play a scale, Esc quits */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

int freq[8] = {262, 294, 330, 349, 392, 440, 494, 523};
char keys[] = "asdfghjk";

void drawkey(int i, int down)
{
    setfillstyle(SOLID_FILL, down ? LIGHTCYAN : WHITE);
    bar(60 + i * 65, 150, 120 + i * 65, 400);
    setcolor(BLACK);
    rectangle(60 + i * 65, 150, 120 + i * 65, 400);
}

void main()
{
    int gd = DETECT, gm, i, ch, played = 0;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    for (i = 0; i < 8; i++) drawkey(i, 0);
    setcolor(WHITE);
    outtextxy(60, 100, "Play with a s d f g h j k, Esc to quit");
    while ((ch = getch()) != 27) {
        for (i = 0; i < 8; i++)
            if (ch == keys[i]) {
                drawkey(i, 1);
                sound(freq[i]);
                delay(100);
                nosound();
                drawkey(i, 0);
                played++;
            }
        if (ch == 'k') drawkey(7, 1);
    }
    closegraph();
    printf("%d notes\n", played);
}
