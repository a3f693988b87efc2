/* Tarnwick classic: console input and output of DOS programs.
 *
 * getch and kbhit read the current graphics window's keys while one is
 * open, and the terminal before initgraph and after closegraph (without
 * echo; the terminal is restored when the program ends). The text calls
 * write to the terminal with ANSI sequences; cprintf, cputs and putch use
 * the colours set by textcolor and textbackground. */
#ifndef TARNWICK_CONIO_H
#define TARNWICK_CONIO_H

#include "tarnwick_classic.h"

#ifndef BGI__COLOR_NAMES
#define BGI__COLOR_NAMES
enum colors {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};
#endif
#define BLINK 128

/* Text modes (textmode) and cursor shapes (_setcursortype). */
enum text_modes { LASTMODE = -1, BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7, C4350 = 64 };
#define _NOCURSOR 0
#define _SOLIDCURSOR 1
#define _NORMALCURSOR 2

#define getch BGI__ConsoleGetch
#define kbhit BGI__ConsoleKbhit
/* The names of later compilers' conio.h. */
#define _getch getch
#define _getche getche
#define _kbhit kbhit
#define _putch putch
#define _cputs cputs
#define _cprintf cprintf
#define _ungetch ungetch

#ifdef __cplusplus
extern "C" {
#endif

int getch(void);
int kbhit(void);
/* getch, then the character echoed. */
int getche(void);
int ungetch(int ch);
int putch(int ch);
int cputs(const char* str);
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* Cursor and screen; columns and rows count from 1. */
void clrscr(void);
void clreol(void);
void gotoxy(int x, int y);
void textcolor(int color);
void textbackground(int color);
void textattr(int attribute);
void normvideo(void);
void highvideo(void);
void lowvideo(void);
/* The terminal keeps its size: textmode resets the colours and clears it. */
void textmode(int mode);
/* Hides the cursor (_NOCURSOR) or shows it; it shows again at exit. */
void _setcursortype(int type);

#ifdef __cplusplus
}
#endif

#endif
