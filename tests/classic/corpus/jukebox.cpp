// A game's title screen of the Windows era: its theme through mciSendString
// (the music folder was not shipped: the error is shown in the corner), a
// starfield placed by rand()/50 as on a toolchain whose RAND_MAX is 32767, a
// title at size 30 laid out for the small cell that size had, strings built
// with strcpy and strcat through graphics.h alone, and the Windows library's
// char* prototype of outtextxy.
#include <graphics.h>
#include <windows.h>
#include <mmsystem.h>
#include <stdio.h>

void outtextxy(int x, int y, char* textstring);

int main()
{
    char title[40], err[128];
    LPCTSTR music = TEXT("open \"music\\theme.mp3\" type mpegvideo alias theme");
    strcpy(title, "SPACE ");
    strcat(title, "QUEST");
    initwindow(640, 480, "Jukebox");
    MCIERROR e = mciSendString(music, NULL, 0, GetActiveWindow());
    mciGetErrorString(e, err, sizeof err);
    MCIERROR play = mciSendString("play theme repeat", NULL, 0, NULL);

    int off = 0;
    for (int i = 0; i < 400; i++) {
        int x = rand() / 52, y = rand() / 100 + 150;
        if (x >= 640 || y >= 480) off++;
        putpixel(x, y, WHITE);
    }
    setcolor(YELLOW);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 30);
    outtextxy(100, 100, title);
    setcolor(LIGHTRED);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(5, 460, err);
    printf("%d stars off screen, title %d wide, theme %lu then %lu\n", off, textwidth(title),
           (unsigned long)e, (unsigned long)play);
    getch();
    mciSendString("close all", NULL, 0, NULL);
    closegraph();
    return 0;
}
