// High scores kept in a folder of their own, named the Windows way; the
// program includes <iostream> before it opens them.
#include <graphics.h>
#include <iostream>
#include <cstdio>
#include <cstdlib>
#include <string>
using namespace std;

int main()
{
    system("mkdir data");
    FILE* out = fopen("data\\scores.txt", "w");
    if (out == NULL) {
        cout << "cannot write data\\scores.txt" << endl;
        return 1;
    }
    fprintf(out, "Ann 120\nBob 90\nCid 45\n");
    fclose(out);

    initwindow(400, 300, "High scores");
    FILE* in = fopen("DATA\\Scores.TXT", "r");
    char name[20];
    int score, n = 0;
    while (in != NULL && fscanf(in, "%19s %d", name, &score) == 2) {
        setfillstyle(SOLID_FILL, LIGHTGREEN);
        bar(80, 40 + n * 60, 80 + score * 2, 80 + n * 60);
        setcolor(WHITE);
        outtextxy(10, 55 + n * 60, name);
        n++;
    }
    if (in != NULL) fclose(in);
    cout << "read " << n << " scores" << endl;
    getch();
    closegraph();
    return 0;
}
