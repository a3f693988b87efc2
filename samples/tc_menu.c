/* A Turbo C style menu: pick an item with the mouse (int 0x33) or with the
 * arrow keys and Enter; Esc leaves. Prints the choice. */
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>

/* Runs the menu as a polling loop: each pass reads the mouse first and then a waiting key. Both
   inputs move selected, and chosen stays -1 until a click or Enter copies selected into it, which
   ends the loop. */
#define ITEMS 4
char* items[ITEMS] = {"New game", "Load game", "Options", "Quit"};

/* Function 0 resets the mouse driver; function 1 then makes its pointer visible. */
void mouse_reset(void) {
    union REGS r;
    r.x.ax = 0;
    int86(0x33, &r, &r);
    r.x.ax = 1;
    int86(0x33, &r, &r);
}

void mouse_read(int* x, int* y, int* buttons) {
    union REGS r;
    r.x.ax = 3;
    int86(0x33, &r, &r);
    *x = r.x.cx;
    *y = r.x.dx;
    *buttons = r.x.bx;
}

void draw_menu(int selected) {
    int i;
    for (i = 0; i < ITEMS; i++) {
        setfillstyle(SOLID_FILL, i == selected ? LIGHTBLUE : BLUE);
        bar(220, 100 + i * 60, 420, 140 + i * 60);
        setcolor(WHITE);
        outtextxy(240, 115 + i * 60, items[i]);
    }
}

int main(void) {
    int gd = DETECT, gm, selected = 0, chosen = -1;
    int x, y, buttons, key;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    mouse_reset();
    draw_menu(selected);
    while (chosen < 0) {
        mouse_read(&x, &y, &buttons);
        /* Items repeat every 60 rows and fill the first 41: y = 175 gives 75 % 60 = 15 and 75 / 60
           = 1, the second item, while y = 150 gives 50 and falls in a gap. */
        if (x >= 220 && x <= 420 && y >= 100 && (y - 100) % 60 <= 40 && (y - 100) / 60 < ITEMS) {
            if ((y - 100) / 60 != selected) {
                selected = (y - 100) / 60;
                draw_menu(selected);
            }
            if (buttons & 1) chosen = selected;
        }
        if (kbhit()) {
            key = getch();
            /* Zero announces an extended key; the next getch() gives its code. */
            if (key == 0) {
                key = getch();
                if (key == KEY_DOWN) selected = (selected + 1) % ITEMS;
                /* Adding ITEMS - 1 avoids a negative remainder: from 0, 3 % 4 selects the last
                   item. */
                if (key == KEY_UP) selected = (selected + ITEMS - 1) % ITEMS;
                draw_menu(selected);
            } else if (key == 13) {
                chosen = selected;
            } else if (key == 27) {
                break;
            }
        }
        delay(10);
    }
    closegraph();
    if (chosen >= 0)
        printf("chose %s\n", items[chosen]);
    else
        printf("left the menu\n");
    return 0;
}
