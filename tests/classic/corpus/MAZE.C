/* MAZE.C - walk the smiley out of the maze with the arrow keys.
   The maze is written straight into text memory (B800) and walls are
   found by reading it back; a wall bump clicks the speaker through the
   timer ports. The prize screen changes a colour through the VGA DAC. */
#include <dos.h>
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

#define VIDSEG 0xB800
#define LEFT 30
#define TOP 5

char *maze[] = {
    "##########",
    "#@   #   #",
    "# ## # # #",
    "#  #   #X#",
    "##########"
};

void putcell(int x, int y, char c, char attr)
{
    unsigned off = ((TOP + y) * 80 + LEFT + x) * 2;
    pokeb(VIDSEG, off, c);
    pokeb(VIDSEG, off + 1, attr);
}

char getcell(int x, int y)
{
    return peekb(VIDSEG, ((TOP + y) * 80 + LEFT + x) * 2);
}

void beep(unsigned freq)
{
    unsigned div = 1193180L / freq;
    outportb(0x43, 0xB6);
    outportb(0x42, div & 0xFF);
    outportb(0x42, div >> 8);
    outportb(0x61, inportb(0x61) | 3);
    delay(30);
    outportb(0x61, inportb(0x61) & 0xFC);
}

void waitretrace(void)
{
    while (inportb(0x3DA) & 8)
        ;
    while (!(inportb(0x3DA) & 8))
        ;
}

void status(char *msg)
{
    union REGS r;
    r.h.ah = 2; r.h.bh = 0; r.h.dh = 20; r.h.dl = 0;   /* cursor to row 20 */
    int86(0x10, &r, &r);
    r.h.ah = 9; r.h.al = ' '; r.h.bl = 0x1F; r.x.cx = 80; /* blue bar */
    int86(0x10, &r, &r);
    while (*msg) {
        r.h.ah = 0x0E; r.h.al = *msg++;
        int86(0x10, &r, &r);
    }
}

int main(void)
{
    union REGS r;
    int x = 1, y = 1, nx, ny, i, j, k, moves = 0, bumps = 0;
    int gd = VGA, gm = VGAHI;
    unsigned char red, green, blue;

    r.h.ah = 0; r.h.al = 3;          /* 80x25 colour text */
    int86(0x10, &r, &r);
    r.h.ah = 1; r.x.cx = 0x2000;     /* no cursor */
    int86(0x10, &r, &r);
    for (j = 0; j < 5; j++)
        for (i = 0; i < 10; i++)
            putcell(i, j, maze[j][i] == '#' ? 219 : maze[j][i] == '@' ? ' ' : maze[j][i],
                    maze[j][i] == 'X' ? 0x8E : 0x07);
    putcell(x, y, 2, 0x0E);
    status("Arrows move, Esc quits");
    while (getcell(x, y) != 'X') {
        k = getch();
        if (k == 27 || k == EOF) break;
        if (k != 0) continue;
        k = getch();
        nx = x + (k == 77) - (k == 75);
        ny = y + (k == 80) - (k == 72);
        if (getcell(nx, ny) == (char)219) {
            bumps++;
            beep(200);
            continue;
        }
        waitretrace();
        putcell(x, y, ' ', 0x07);
        moves++;
        x = nx; y = ny;
        if (getcell(x, y) == 'X')
            break;
        putcell(x, y, 2, 0x0E);
    }
    status("Out!");
    r.h.ah = 3; r.h.bh = 0;
    int86(0x10, &r, &r);
    printf("cursor at %d,%d; ", r.h.dl, r.h.dh);
    r.h.ah = 2; r.h.dl = 0;
    int86(0x10, &r, &r);
    r.h.ah = 8;
    int86(0x10, &r, &r);
    printf("row 20 starts with '%c' in %02X\n", r.h.al, r.h.ah);
    printf("escaped in %d moves, %d bumps; screen %d columns, mode %d\n", moves, bumps,
           peek(0x40, 0x4A), peekb(0x40, 0x49));

    initgraph(&gd, &gm, "");
    outportb(0x3C8, 1);              /* colour register 1: blue to red */
    outportb(0x3C9, 63);
    outportb(0x3C9, 0);
    outportb(0x3C9, 0);
    setfillstyle(SOLID_FILL, BLUE);
    bar(100, 100, 300, 200);
    setfillstyle(SOLID_FILL, GREEN);
    bar(340, 100, 540, 200);
    outportb(0x3C7, 2);              /* read register 2 */
    red = inportb(0x3C9);
    green = inportb(0x3C9);
    blue = inportb(0x3C9);
    printf("green is %d %d %d\n", red, green, blue);
    setcolor(WHITE);
    outtextxy(100, 250, "You made it!");
    poke(0x40, 0x1A, peek(0x40, 0x1C));   /* forget keys typed ahead */
    getch();
    closegraph();
    return 0;
}
