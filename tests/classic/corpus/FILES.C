/* FILES.C - keeps each player's scores in DATA\<NAME>.DAT and shows a bar
   for every file found with findfirst/findnext. */
#include <graphics.h>
#include <dir.h>
#include <dos.h>
#include <alloc.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

char *players[] = { "ANN", "BOB", "CARLA" };
int scores[3][4] = { { 10, 20, 30, 40 }, { 55, 65, 0, 0 }, { 5, 15, 25, 0 } };

void save(int p)
{
    char path[MAXPATH];
    FILE *f;
    int i;

    fnmerge(path, "", "DATA", players[p], ".DAT");
    f = fopen(path, "w");
    for (i = 0; i < 4 && scores[p][i]; i++)
        fprintf(f, "%d\n", scores[p][i]);
    fclose(f);
}

int agree = 1;

int total(char *name, long size)
{
    char path[MAXPATH];
    FILE *f;
    int s, sum = 0;

    sprintf(path, "DATA\\%s", name);
    f = fopen(path, "r");
    if (f == NULL)
        return -1;
    if (filelength(fileno(f)) != size)
        agree = 0;
    while (fscanf(f, "%d", &s) == 1)
        sum += s;
    fclose(f);
    return sum;
}

int main(void)
{
    int gd = DETECT, gm, i, n = 0, best = -1, sum, x;
    struct ffblk ff;
    char name[MAXFILE], ext[MAXEXT], label[20], msg[40];
    struct date d;
    struct time t;
    long stamp;

    system("cls");
    if (access("DATA", 0) != 0)
        mkdir("DATA");
    for (i = 0; i < 3; i++)
        save(i);
    if (farcoreleft() < 64000L) {
        printf("Not enough memory\n");
        return 1;
    }

    initgraph(&gd, &gm, "");
    setcolor(WHITE);
    line(40, 400, 600, 400);
    x = 80;
    if (findfirst("DATA\\*.DAT", &ff, 0) == 0) {
        do {
            fnsplit(ff.ff_name, NULL, NULL, name, ext);
            sum = total(ff.ff_name, ff.ff_fsize);
            setfillstyle(SOLID_FILL, LIGHTBLUE + n);
            bar(x, 400 - sum * 2, x + 60, 399);
            outtextxy(x, 410, strlwr(name));
            if (best < 0 || sum > best) {
                best = sum;
                strcpy(label, name);
            }
            printf("%s%s: %ld bytes, total %d\n", name, ext, ff.ff_fsize, sum);
            x += 120;
            n++;
        } while (findnext(&ff) == 0);
    }
    strcpy(msg, "best: ");
    strcat(msg, strupr(label));
    outtextxy(40, 20, msg);

    getdate(&d);
    gettime(&t);
    stamp = dostounix(&d, &t);
    unixtodos(stamp, &d, &t);
    memset(msg, 0, sizeof msg);
    strnset(strset(itoa(n, msg, 10), '#'), '*', 0);
    printf("%d files, best %s, stamp %s, marks %s, sizes %s\n", n, label,
           stamp > 0 && d.da_year >= 2020 ? "ok" : "wrong", msg, agree ? "agree" : "differ");
    getch();
    closegraph();
    return 0;
}
