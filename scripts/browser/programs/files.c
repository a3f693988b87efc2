/* The file dialogs and printing in a web page: a picture saved without a
 * name is downloaded, the open dialog is the browser's file picker (the
 * test picks the download), printimage opens the browser's print; a missing
 * file gives the desktop's error (its line on stderr and graphresult);
 * standard input is read through the browser's prompt box. Prints what it got. */
#include <graphics.h>
#include <stdio.h>

int main(void) {
    initwindow(160, 100, "Files");
    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 160, 100);
    printf("ready\n");
    fflush(stdout);

    writeimagefile(NULL, 0, 0, 159, 99, false, NULL);
    printf("saved\n");
    fflush(stdout);

    cleardevice();
    readimagefile(NULL, 0, 0, 159, 99);
    printf("read pixel %d\n", getpixel(5, 5));
    fflush(stdout);

    cleardevice();
    readimagefile(NULL, 0, 0, 159, 99); /* cancelled */
    printf("cancelled pixel %d\n", getpixel(5, 5));
    fflush(stdout);

    readimagefile("nothere.bmp", 0, 0, 10, 10);
    printf("missing read: %s\n", grapherrormsg(graphresult()));
    fflush(stdout);

    setfillstyle(SOLID_FILL, GREEN);
    bar(0, 0, 160, 100);
    printimage("Files", 2, 0.5, 0.5, 0, 0, 159, 99, false, NULL);
    printf("printed\n");
    fflush(stdout);

    char name[32] = "";
    printf("Your name? ");
    if (scanf("%31s", name) == 1) printf("hello %s\n", name);
    return 0;
}
