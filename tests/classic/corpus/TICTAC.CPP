// Tic tac toe for two players: keys 1-9
#include <graphics.h>
#include <conio.h>
#include <stdio.h>
#include <iostream.h>

char board[9];

void drawboard()
{
    setcolor(WHITE);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(270, 140, 270, 440);
    line(370, 140, 370, 440);
    line(170, 240, 470, 240);
    line(170, 340, 470, 340);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

void mark(int cell, char who)
{
    int cx = 220 + (cell % 3) * 100, cy = 190 + (cell / 3) * 100;
    if (who == 'X') {
        setcolor(LIGHTRED);
        line(cx - 30, cy - 30, cx + 30, cy + 30);
        line(cx + 30, cy - 30, cx - 30, cy + 30);
    } else {
        setcolor(LIGHTBLUE);
        circle(cx, cy, 32);
    }
}

int winner()
{
    int w[8][3] = {{0,1,2},{3,4,5},{6,7,8},{0,3,6},{1,4,7},{2,5,8},{0,4,8},{2,4,6}};
    for (int i = 0; i < 8; i++)
        if (board[w[i][0]] != ' ' && board[w[i][0]] == board[w[i][1]] && board[w[i][1]] == board[w[i][2]])
            return board[w[i][0]];
    return 0;
}

int main()
{
    int gd = DETECT, gm, moves = 0, ch, win = 0;
    char player = 'X';
    char msg[40];
    for (int i = 0; i < 9; i++) board[i] = ' ';
    initgraph(&gd, &gm, "");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtextxy(200, 40, "TIC TAC TOE");
    drawboard();
    while (moves < 9 && !win) {
        sprintf(msg, "Player %c, press 1-9   ", player);
        setfillstyle(SOLID_FILL, BLACK);
        bar(0, 90, 639, 125);
        setcolor(YELLOW);
        outtextxy(170, 90, msg);
        ch = getch();
        if (ch == 27) break;
        if (ch < '1' || ch > '9' || board[ch - '1'] != ' ') continue;
        board[ch - '1'] = player;
        mark(ch - '1', player);
        moves++;
        win = winner();
        player = player == 'X' ? 'O' : 'X';
    }
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 90, 639, 125);
    setcolor(LIGHTGREEN);
    if (win) sprintf(msg, "Player %c wins!", win);
    else sprintf(msg, "Draw!");
    outtextxy(220, 90, msg);
    getch();
    closegraph();
    cout << msg << endl;
    return 0;
}
