/* Tarnwick classic: console input and output of DOS programs.
 *
 * getch and kbhit read the current graphics window's keys while one is
 * open, and the terminal before initgraph and after closegraph (without
 * echo; the terminal is restored when the program ends). On the terminal,
 * special keys come as 0 and DOS's scan code: arrows, Home, End, PgUp,
 * PgDn, Ins, Del, F1 to F9, Shift+Tab, Ctrl and Alt with the arrows, and
 * Alt with a letter or digit (Alt+X is 0, 45). The text calls
 * write to the terminal with ANSI sequences; cprintf, cputs and putch use
 * the colours set by textcolor and textbackground, and show bytes 0x80 to
 * 0xFF that are no UTF-8 character as the DOS code page 437 drew them (box
 * lines, blocks, accented letters).
 *
 * On the DOS display (TARNWICK_DOS_DISPLAY), while a window is open, the
 * screen of these calls is the window's: 8 x 16 cells (80 x 30 at 640 x
 * 480) drawn over the picture at the cursor, as the BIOS drew text in
 * graphics mode, with standard output's text (printf, cout) at the same
 * cursor; the text still reaches standard output. */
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

/* As a call only, so that variables named window stay free, and with any
 * arguments, so that a C++ program's own window of other parameters stays
 * its own overload. */
#define window(...) BGI__ConioWindow(__VA_ARGS__)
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

/* The console's getch and kbhit, beside graphics.h's of the same names. */
TW_API int getch(void) __asm__(BGI__LINK_NAME(BGI__ConsoleGetch));
TW_API int kbhit(void) __asm__(BGI__LINK_NAME(BGI__ConsoleKbhit));
/* getch, then the character echoed. */
TW_API int getche(void);
TW_API int ungetch(int ch);
TW_API int putch(int ch);
TW_API int cputs(const char* str);
TW_API int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* Cursor and screen; columns and rows count from 1, inside the text window.
 * The cursor follows the text of these calls (not that of printf or cout):
 * '\r' returns to the window's left, '\n' goes one line down, text wraps at
 * the window's right and the window scrolls at its bottom. */
TW_API void clrscr(void);
TW_API void clreol(void);
TW_API void gotoxy(int x, int y);
TW_API int wherex(void);
TW_API int wherey(void);
/* The text window in screen columns and rows (80 x 25, or as textmode set);
 * ignored when it does not fit. The cursor goes to its top left; text
 * beside the window stays where it is when the window scrolls. */
TW_API void window(int left, int top, int right, int bottom);
/* Deletes the cursor's line of the window, the lines below moving up, or
 * inserts a blank line there, the lines below moving down. */
TW_API void delline(void);
TW_API void insline(void);

/* Text memory in screen columns and rows (not the window's): two bytes a
 * cell, the character then its attribute, row after row. gettext copies a
 * rectangle out, puttext writes one back and shows it, movetext copies one
 * to another place (overlapping or not); the cursor stays. They return 0,
 * doing nothing, when the rectangle is not inside the screen. The cells
 * hold what conio's calls wrote (printf and cout write past them). */
TW_API int BGI__ConsoleGettext(int left, int top, int right, int bottom, void* destin);
#ifndef __cplusplus
/* Not the message catalogue call of the same name (a built-in of the
 * compiler's). */
#define gettext BGI__ConsoleGettext
#endif
TW_API int puttext(int left, int top, int right, int bottom, const void* source);
TW_API int movetext(int left, int top, int right, int bottom, int destleft, int desttop);

/* Line input with echo and Backspace: cgets reads up to str[0] characters
 * to str + 2, their count in str[1], and returns str + 2; cscanf reads
 * lines until its format has its values (or no longer takes any). */
TW_API char* cgets(char* str);
TW_API int cscanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));
/* Shows the prompt and reads a line without echo (Backspace takes a
 * character back); the text, up to 127 characters, stays in a static
 * buffer until the next call. */
#define getpass(...) BGI__getpass(__VA_ARGS__)
TW_API char* getpass(const char* prompt);

/* The window, attribute, mode, screen size and cursor, as gettextinfo
 * fills them in. */
struct text_info {
    unsigned char winleft;
    unsigned char wintop;
    unsigned char winright;
    unsigned char winbottom;
    unsigned char attribute;
    unsigned char normattr;
    unsigned char currmode;
    unsigned char screenheight;
    unsigned char screenwidth;
    unsigned char curx;
    unsigned char cury;
};
TW_API void gettextinfo(struct text_info* info);
/* 0 stops text at a window's bottom from scrolling it; 1 at start. */
TW_API extern int _wscroll;
/* Direct screen writes or BIOS calls: the same here. */
TW_API extern int directvideo;
TW_API void textcolor(int color);
TW_API void textbackground(int color);
TW_API void textattr(int attribute);
TW_API void normvideo(void);
TW_API void highvideo(void);
TW_API void lowvideo(void);
/* The terminal keeps its size: textmode sets the size the window calls
 * count with (C40 40 x 25, C4350 80 x 50, the others 80 x 25), resets the
 * colours and the window, and clears the screen. */
TW_API void textmode(int mode);
/* Hides the cursor (_NOCURSOR) or shows it; it shows again at exit. */
TW_API void _setcursortype(int type);

#ifdef __cplusplus
}
/* Beside the message catalogue call of the same name, which C++'s own
 * headers declare. */
inline int gettext(int left, int top, int right, int bottom, void* destin) {
    return BGI__ConsoleGettext(left, top, right, bottom, destin);
}
#endif

#endif
