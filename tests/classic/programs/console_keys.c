/* Reads keys from the terminal with conio.h until 'q', then prints their
 * codes; draws on the terminal first. */
#include <conio.h>
#include <stdio.h>

int main(void) {
    int codes[32], n = 0, c, i, waiting;
    clrscr();
    gotoxy(10, 5);
    textcolor(LIGHTRED);
    cprintf("ready");
    normvideo();
    printf("\n");
    fflush(stdout);
    while ((c = getch()) != 'q' && c != EOF && n < 32)
        codes[n++] = c;
    waiting = kbhit();
    printf("codes:");
    for (i = 0; i < n; i++)
        printf(" %d", codes[i]);
    printf(" waiting %d\n", waiting);
    return 0;
}
