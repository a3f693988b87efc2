/* VIDEO.C - fast text output straight into video memory through a far
   pointer, a colour chart of all 16 x 8 attributes, then a graphics
   picture of the same chart. */
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>

char far *screen;

void vputs(int x, int y, char *s, int attr)
{
    char far *p = screen + (y * 80 + x) * 2;
    while (*s) {
        *p++ = *s++;
        *p++ = attr;
    }
}

int main(void)
{
    int fg, bg, gd = DETECT, gm, ok;
    char back[2 * 16], text[17];
    int i;

    screen = (char far *)MK_FP(0xB800, 0);
    textmode(C80);
    clrscr();
    for (bg = 0; bg < 8; bg++)
        for (fg = 0; fg < 16; fg++)
        {
            screen[((bg + 2) * 80 + fg * 3 + 10) * 2] = 'A' + fg;
            screen[((bg + 2) * 80 + fg * 3 + 10) * 2 + 1] = bg << 4 | fg;
        }
    vputs(10, 12, "HELLO FROM B800!", 0x1F);
    gotoxy(1, 20);
    cprintf("Press a key");
    ok = screen[19 * 160] == 'P' && screen[19 * 160 + 20] == 'y';
    while (!kbhit())
        ;
    getch();
    gettext(11, 13, 26, 13, back);
    for (i = 0; i < 16; i++)
        text[i] = back[i * 2];
    text[16] = 0;

    initgraph(&gd, &gm, "");
    for (bg = 0; bg < 8; bg++)
        for (fg = 0; fg < 16; fg++) {
            setfillstyle(SOLID_FILL, bg);
            bar(fg * 40, bg * 40, fg * 40 + 39, bg * 40 + 39);
            setfillstyle(SOLID_FILL, fg);
            bar(fg * 40 + 10, bg * 40 + 10, fg * 40 + 29, bg * 40 + 29);
        }
    getch();
    closegraph();
    printf("read back: %s, attribute %02X, cprintf %s\n", text, back[1] & 0xFF,
           ok ? "seen" : "missed");
    return 0;
}
