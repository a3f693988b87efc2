// 2D transformations: translation, rotation, scaling
#include<iostream.h>
#include<graphics.h>
#include<math.h>
#include<conio.h>

int tri[8] = {200, 200, 300, 200, 250, 120, 200, 200};

void draw(int p[], int c)
{
    setcolor(c);
    drawpoly(4, p);
}

void main()
{
    int gd = DETECT, gm, ch, i, p[8];
    float a, sx, sy;
    int tx, ty;
    initgraph(&gd, &gm, "C:\\TC\\BGI");
    do {
        cleardevice();
        draw(tri, WHITE);
        outtextxy(10, 10, "1.Translate 2.Rotate 3.Scale 4.Exit");
        ch = getch();
        switch (ch) {
        case '1':
            tx = 150; ty = 100;
            for (i = 0; i < 8; i += 2) { p[i] = tri[i] + tx; p[i + 1] = tri[i + 1] + ty; }
            draw(p, LIGHTGREEN);
            break;
        case '2':
            a = 45 * 3.14159 / 180;
            for (i = 0; i < 8; i += 2) {
                p[i] = 200 + (tri[i] - 200) * cos(a) - (tri[i + 1] - 200) * sin(a);
                p[i + 1] = 200 + (tri[i] - 200) * sin(a) + (tri[i + 1] - 200) * cos(a);
            }
            draw(p, YELLOW);
            break;
        case '3':
            sx = 2; sy = 2;
            for (i = 0; i < 8; i += 2) { p[i] = tri[i] * sx; p[i + 1] = tri[i + 1] * sy - 150; }
            draw(p, LIGHTRED);
            break;
        }
        if (ch != '4') getch();
    } while (ch != '4');
    closegraph();
}
