// Save the window to a file, read it back scaled, copy a part with getimage
#include <graphics.h>
#include <stdlib.h>
#include <stdio.h>

int main()
{
    initwindow(400, 300, "Images");
    setbkcolor(WHITE);
    cleardevice();
    setfillstyle(SOLID_FILL, RED);
    bar(0, 0, 199, 149);
    setfillstyle(SOLID_FILL, BLUE);
    bar(200, 150, 399, 299);
    writeimagefile("corpus_picture.bmp");
    void *part = malloc(imagesize(0, 0, 199, 149));
    getimage(0, 0, 199, 149, part);
    cleardevice();
    readimagefile("corpus_picture.bmp", 0, 0, 199, 149);
    putimage(200, 150, part, COPY_PUT);
    free(part);
    printf("pixel %d %d\n", getpixel(10, 10) == RED, getpixel(300, 200) == RED);
    getch();
    closegraph();
    remove("corpus_picture.bmp");
    return 0;
}
