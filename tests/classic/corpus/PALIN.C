/* Palindrome check with a string reversal of our own, shown graphically */
#include <graphics.h>
#include <conio.h>
#include <string.h>
#include <stdio.h>

void strrev(char s[])
{
    int i, j;
    char t;
    for (i = 0, j = strlen(s) - 1; i < j; i++, j--) {
        t = s[i];
        s[i] = s[j];
        s[j] = t;
    }
}

void main()
{
    int gd = DETECT, gm;
    char word[40], copy[40];
    printf("Enter a word: ");
    scanf("%s", word);
    strcpy(copy, word);
    strrev(copy);
    initgraph(&gd, &gm, "");
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
    if (strcmp(word, copy) == 0) {
        setcolor(LIGHTGREEN);
        outtextxy(100, 200, "Palindrome");
    } else {
        setcolor(LIGHTRED);
        outtextxy(100, 200, "Not a palindrome");
    }
    getch();
    closegraph();
    printf("reversed: %s\n", copy);
}
