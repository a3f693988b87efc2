/* Threads beyond the workers the page starts with run; a file of its
 * assets is read; keys, clicks (left, right, double) and the wheel reach
 * the program, a message box answers, a second window opens; then a key in
 * it ends the program with status 7, 'l' makes it loop for ever (for the
 * page's stop button) and 'c' crashes it. Prints what it got. */
#include <graphics.h>
#include <stdint.h>
#include <stdio.h>
#include <windows.h>

static volatile int ran[6];

static DWORD WINAPI run(LPVOID arg) {
    ran[(intptr_t)arg] = 1;
    return 0;
}

int main(void) {
    HANDLE threads[6];
    for (int i = 0; i < 6; i++)
        threads[i] = CreateThread(NULL, 0, run, (LPVOID)(intptr_t)i, 0, NULL);
    int started = 0;
    for (int i = 0; i < 6; i++) {
        WaitForSingleObject(threads[i], INFINITE);
        started += ran[i];
    }
    printf("threads %d\n", started);
    char line[64] = "";
    FILE* f = fopen("greeting.txt", "r");
    if (f && fgets(line, sizeof line, f)) printf("asset: %s", line);
    if (f) fclose(f);
    initwindow(320, 200, "Input test");
    setcolor(YELLOW);
    outtextxy(10, 10, "Keys, then a click");
    printf("ready\n");
    fflush(stdout);
    int a = getch();
    int b = getch();
    int c = getch();
    int d = getch();
    printf("keys %d %d %d %d\n", a, b, c, d);
    fflush(stdout);
    while (!ismouseclick(WM_LBUTTONDOWN))
        delay(10);
    int x, y;
    getmouseclick(WM_LBUTTONDOWN, &x, &y);
    printf("click %d %d\n", x, y);
    fflush(stdout);
    while (!ismouseclick(WM_RBUTTONDOWN))
        delay(10);
    getmouseclick(WM_RBUTTONDOWN, &x, &y);
    printf("right click %d %d\n", x, y);
    fflush(stdout);
    while (!ismouseclick(WM_LBUTTONDBLCLK))
        delay(10);
    getmouseclick(WM_LBUTTONDBLCLK, &x, &y);
    printf("double click %d %d, mouse at %d %d\n", x, y, mousex(), mousey());
    fflush(stdout);
    while (!ismouseclick(WM_MOUSEWHEEL))
        delay(10);
    getmouseclick(WM_MOUSEWHEEL, &x, &y);
    printf("wheel %d %d\n", x, y);
    fflush(stdout);
    int answer = MessageBox(NULL, "Go on?", "Question", MB_YESNO);
    printf("answer %d\n", answer);
    int second = initwindow(200, 100, "Second window", 400, 20);
    setbkcolor(BLUE);
    cleardevice();
    printf("second window %d\n", second);
    fflush(stdout);
    void (*volatile nowhere)(void) = NULL;
    switch (getch()) {
    case 'l':
        for (;;) {
        }
    case 'c':
        nowhere();
        break;
    }
    closegraph();
    return 7;
}
