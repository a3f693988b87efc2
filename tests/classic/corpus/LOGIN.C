/* LOGIN.C - asks for a name with cgets, a password with getpass and the
   player's age with cscanf, then greets the player in graphics mode. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void)
{
    char buf[23], name[21], *pw;
    int age = 0, tries = 0, gd = DETECT, gm;

    system("cls");
    textcolor(LIGHTCYAN);
    cprintf("=== GALAXY QUEST ===\r\n\r\n");
    textcolor(LIGHTGRAY);
    cprintf("Name: ");
    buf[0] = 20;
    strcpy(name, cgets(buf));
    cprintf("\r\n");
    do {
        pw = getpass("Password: ");
        tries++;
    } while (strcmp(pw, "orion") != 0 && tries < 3);
    if (tries == 3 && strcmp(pw, "orion") != 0) {
        cprintf("Access denied.\r\n");
        return 1;
    }
    cprintf("Age: ");
    if (cscanf("%d", &age) != 1 || age < 5) {
        cprintf("\r\nToo young!\r\n");
        return 1;
    }
    cprintf("\r\n");
    system("pause");

    initgraph(&gd, &gm, "");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(YELLOW);
    outtextxy(50, 100, "Welcome, ");
    outtextxy(50 + textwidth("Welcome, "), 100, name);
    setfillstyle(SOLID_FILL, age > 17 ? RED : GREEN);
    bar(50, 200, 50 + age * 5, 230);
    getch();
    closegraph();
    printf("%s (%d) logged in after %d tries\n", name, age, tries);
    return 0;
}
