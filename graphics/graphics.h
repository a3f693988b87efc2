/* Tarnwick: the BGI graphics interface (graphics.h) for C and C++ programs.
 *
 * Every operation works on the current window (see initwindow and
 * setcurrentwindow); with no current window it shows an error box and ends
 * the program with status 0. */
#ifndef TARNWICK_GRAPHICS_H
#define TARNWICK_GRAPHICS_H

#include "tw/export.h"

#include <stddef.h>

#ifndef __cplusplus
#include <stdbool.h>
#else
#include <sstream>
#endif

/* Window handle of the platform, as the platform declares it. */
#ifndef TW_TYPES_H
struct HWND__;
typedef struct HWND__* HWND;
#endif

/* Colours: numbers into the BGI colour table; COLOR() makes RGB values.
 * Other headers with the same names define them under the same guard. */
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
#define MAXCOLORS 15

/* The colours of the four CGA palettes, as the sixteen colours they show. */
enum CGA_COLORS {
    CGA_LIGHTGREEN = LIGHTGREEN,
    CGA_LIGHTRED = LIGHTRED,
    CGA_YELLOW = YELLOW,
    CGA_LIGHTCYAN = LIGHTCYAN,
    CGA_LIGHTMAGENTA = LIGHTMAGENTA,
    CGA_WHITE = WHITE,
    CGA_GREEN = GREEN,
    CGA_RED = RED,
    CGA_BROWN = BROWN,
    CGA_CYAN = CYAN,
    CGA_MAGENTA = MAGENTA,
    CGA_LIGHTGRAY = LIGHTGRAY
};

/* RGB values as windows.h makes them (0x00BBGGRR); the drawing calls take
 * them beside the colour numbers and COLOR(). windows.h replaces this one
 * with its own, of the same value. */
#ifndef RGB
#define BGI__RGB_MACRO
#define RGB(r, g, b)                                                                               \
    ((int)(((unsigned)(unsigned char)(r)) | ((unsigned)(unsigned char)(g) << 8) |                  \
           ((unsigned)(unsigned char)(b) << 16)))
#endif

/* The red, green and blue parts (0..255) of a colour number or RGB value,
 * and which of the two a value is. */
#define RED_VALUE(v) ((int)(converttorgb(v) & 0xFFu))
#define GREEN_VALUE(v) ((int)((converttorgb(v) >> 8) & 0xFFu))
#define BLUE_VALUE(v) ((int)((converttorgb(v) >> 16) & 0xFFu))
#define IS_BGI_COLOR(v) ((unsigned)(v) <= 15u)
#define IS_RGB_COLOR(v) ((unsigned)(v) > 15u)

/* The EGA colour codes that setpalette and setallpalette take. */
enum EGA_colors {
    EGA_BLACK = 0,
    EGA_BLUE = 1,
    EGA_GREEN = 2,
    EGA_CYAN = 3,
    EGA_RED = 4,
    EGA_MAGENTA = 5,
    EGA_LIGHTGRAY = 7,
    EGA_BROWN = 20,
    EGA_DARKGRAY = 56,
    EGA_LIGHTBLUE = 57,
    EGA_LIGHTGREEN = 58,
    EGA_LIGHTCYAN = 59,
    EGA_LIGHTRED = 60,
    EGA_LIGHTMAGENTA = 61,
    EGA_YELLOW = 62,
    EGA_WHITE = 63
};

/* The palette of the classic interface: sixteen EGA colour codes (0..63),
 * one per colour number. On true-colour pages a palette change gives the
 * colour number another colour for all later drawing. */
struct palettetype {
    unsigned char size;
    signed char colors[MAXCOLORS + 1];
};
#ifndef __cplusplus
typedef struct palettetype palettetype;
#endif

/* Second codes of the special keys: getch returns 0, then one of these.
 * (Under the bgi command, a program that declares a name of these itself,
 * in an enum say, keeps its own.) */
#ifndef BGI__OWN_KEY_HOME
#define KEY_HOME 71
#endif
#ifndef BGI__OWN_KEY_UP
#define KEY_UP 72
#endif
#ifndef BGI__OWN_KEY_PGUP
#define KEY_PGUP 73
#endif
#ifndef BGI__OWN_KEY_LEFT
#define KEY_LEFT 75
#endif
#ifndef BGI__OWN_KEY_CENTER
#define KEY_CENTER 76
#endif
#ifndef BGI__OWN_KEY_RIGHT
#define KEY_RIGHT 77
#endif
#ifndef BGI__OWN_KEY_END
#define KEY_END 79
#endif
#ifndef BGI__OWN_KEY_DOWN
#define KEY_DOWN 80
#endif
#ifndef BGI__OWN_KEY_PGDN
#define KEY_PGDN 81
#endif
#ifndef BGI__OWN_KEY_INSERT
#define KEY_INSERT 82
#endif
#ifndef BGI__OWN_KEY_DELETE
#define KEY_DELETE 83
#endif
#ifndef BGI__OWN_KEY_F1
#define KEY_F1 59
#endif
#ifndef BGI__OWN_KEY_F2
#define KEY_F2 60
#endif
#ifndef BGI__OWN_KEY_F3
#define KEY_F3 61
#endif
#ifndef BGI__OWN_KEY_F4
#define KEY_F4 62
#endif
#ifndef BGI__OWN_KEY_F5
#define KEY_F5 63
#endif
#ifndef BGI__OWN_KEY_F6
#define KEY_F6 64
#endif
#ifndef BGI__OWN_KEY_F7
#define KEY_F7 65
#endif
#ifndef BGI__OWN_KEY_F8
#define KEY_F8 66
#endif
#ifndef BGI__OWN_KEY_F9
#define KEY_F9 67
#endif

/* Line styles and widths. */
enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

/* Write modes (setwritemode) and putimage operations. */
enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };

/* Fill styles. */
enum fill_styles {
    EMPTY_FILL,
    SOLID_FILL,
    LINE_FILL,
    LTSLASH_FILL,
    SLASH_FILL,
    BKSLASH_FILL,
    LTBKSLASH_FILL,
    HATCH_FILL,
    XHATCH_FILL,
    INTERLEAVE_FILL,
    WIDE_DOT_FILL,
    CLOSE_DOT_FILL,
    USER_FILL
};

/* Fonts, directions, sizes and justification of text. */
enum font_names {
    DEFAULT_FONT,
    TRIPLEX_FONT,
    SMALL_FONT,
    SANS_SERIF_FONT,
    GOTHIC_FONT,
    SCRIPT_FONT,
    SIMPLEX_FONT,
    TRIPLEX_SCR_FONT,
    COMPLEX_FONT,
    EUROPEAN_FONT,
    BOLD_FONT
};
#define HORIZ_DIR 0
#define VERT_DIR 1
#define USER_CHAR_SIZE 0
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

/* Drivers and modes. This library has one display: VGA in VGAHI mode. */
enum graphics_drivers {
    CURRENT_DRIVER = -1,
    DETECT,
    CGA,
    MCGA,
    EGA,
    EGA64,
    EGAMONO,
    IBM8514,
    HERCMONO,
    ATT400,
    VGA,
    PC3270
};
enum graphics_modes {
    CGAC0 = 0,
    CGAC1 = 1,
    CGAC2 = 2,
    CGAC3 = 3,
    CGAHI = 4,
    MCGAC0 = 0,
    MCGAC1 = 1,
    MCGAC2 = 2,
    MCGAC3 = 3,
    MCGAMED = 4,
    MCGAHI = 5,
    EGALO = 0,
    EGAHI = 1,
    EGA64LO = 0,
    EGA64HI = 1,
    EGAMONOHI = 3,
    HERCMONOHI = 0,
    ATT400C0 = 0,
    ATT400C1 = 1,
    ATT400C2 = 2,
    ATT400C3 = 3,
    ATT400MED = 4,
    ATT400HI = 5,
    VGALO = 0,
    VGAMED = 1,
    VGAHI = 2,
    VGAMAX = 3, /* a window as large as the screen allows */
    PC3270HI = 0,
    IBM8514LO = 0,
    IBM8514HI = 1
};

/* Error codes reported by graphresult. */
enum graphics_errors {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidDriver = -4,
    grNoLoadMem = -5,
    grNoScanMem = -6,
    grNoFloodMem = -7,
    grFontNotFound = -8,
    grNoFontMem = -9,
    grInvalidMode = -10,
    grError = -11,
    grIOerror = -12,
    grInvalidFont = -13,
    grInvalidFontNum = -14,
    grInvalidDeviceNum = -15
};

/* Window numbers with a meaning of their own. */
#define CURRENT_WINDOW -1
#define ALL_WINDOWS -2
#define NO_CURRENT_WINDOW -3

/* Mouse message kinds for the mouse operations. */
#ifndef WM_MOUSEMOVE
#define WM_MOUSEMOVE 0x0200
#endif
#ifndef WM_LBUTTONDOWN
#define WM_LBUTTONDOWN 0x0201
#endif
#ifndef WM_LBUTTONUP
#define WM_LBUTTONUP 0x0202
#endif
#ifndef WM_LBUTTONDBLCLK
#define WM_LBUTTONDBLCLK 0x0203
#endif
#ifndef WM_RBUTTONDOWN
#define WM_RBUTTONDOWN 0x0204
#endif
#ifndef WM_RBUTTONUP
#define WM_RBUTTONUP 0x0205
#endif
#ifndef WM_RBUTTONDBLCLK
#define WM_RBUTTONDBLCLK 0x0206
#endif
#ifndef WM_MBUTTONDOWN
#define WM_MBUTTONDOWN 0x0207
#endif
#ifndef WM_MBUTTONUP
#define WM_MBUTTONUP 0x0208
#endif
#ifndef WM_MBUTTONDBLCLK
#define WM_MBUTTONDBLCLK 0x0209
#endif
#ifndef WM_MOUSEWHEEL
#define WM_MOUSEWHEEL 0x020A
#endif

/* A point of the lists that drawpoly and fillpoly take. */
struct pointtype {
    int x, y;
};

/* Records filled by the query operations. */
struct arccoordstype {
    int x, y;
    int xstart, ystart, xend, yend;
};
struct fillsettingstype {
    int pattern;
    int color;
};
struct linesettingstype {
    int linestyle;
    unsigned upattern;
    int thickness;
};
struct textsettingstype {
    int font;
    int direction;
    int charsize;
    int horiz;
    int vert;
};
struct viewporttype {
    int left, top, right, bottom;
    int clip;
};
#ifndef __cplusplus
typedef struct pointtype pointtype;
typedef struct arccoordstype arccoordstype;
typedef struct fillsettingstype fillsettingstype;
typedef struct linesettingstype linesettingstype;
typedef struct textsettingstype textsettingstype;
typedef struct viewporttype viewporttype;
#endif

/* Default arguments exist in C++ only; C programs get initwindow and
 * closegraph with fewer arguments through the macros at the end. */
#ifdef __cplusplus
#define BGI__DEFAULT(value) = value
extern "C" {
#else
#define BGI__DEFAULT(value)
#endif

/* Windows and the current window. */
TW_API int initwindow(int width, int height, const char* title BGI__DEFAULT("Tarnwick"),
                      int left BGI__DEFAULT(0), int top BGI__DEFAULT(0),
                      bool dbflag BGI__DEFAULT(false), bool closeflag BGI__DEFAULT(true));
TW_API void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
TW_API void closegraph(int window BGI__DEFAULT(ALL_WINDOWS));
TW_API int getcurrentwindow(void);
TW_API void setcurrentwindow(int window);
TW_API void showerrorbox(const char* text);

/* Modes, errors and aspect ratio. */
TW_API void detectgraph(int* graphdriver, int* graphmode);
TW_API char* getdrivername(void);
TW_API int getgraphmode(void);
TW_API int getmaxmode(void);
TW_API char* getmodename(int mode_number);
TW_API void getmoderange(int graphdriver, int* lomode, int* himode);
TW_API int graphresult(void);
TW_API char* grapherrormsg(int errorcode);
TW_API void restorecrtmode(void);
TW_API void setgraphmode(int mode_number);
TW_API void getaspectratio(int* xasp, int* yasp);
TW_API void setaspectratio(int xasp, int yasp);
TW_API void graphdefaults(void);
/* The size of the flood-fill buffer of old drivers; answers the previous
 * size and changes nothing else (the fill needs no such buffer). */
TW_API unsigned setgraphbufsize(unsigned bufsize);

/* Drivers and stroked fonts linked into a program, and font or driver files
 * installed at run time. Every driver and font is built in: registering
 * answers its number, and file names answer the built-in font or driver
 * they name. */
TW_API void CGA_driver(void);
TW_API void EGAVGA_driver(void);
TW_API void IBM8514_driver(void);
TW_API void Herc_driver(void);
TW_API void ATT_driver(void);
TW_API void PC3270_driver(void);
TW_API void triplex_font(void);
TW_API void small_font(void);
TW_API void sansserif_font(void);
TW_API void gothic_font(void);
TW_API int registerbgidriver(void (*driver)(void));
TW_API int registerbgifont(void (*font)(void));
TW_API int installuserdriver(const char* name, int (*detect)(void));
TW_API int installuserfont(const char* name);
/* The far forms of large-model programs are the same drivers and fonts. */
#define registerfarbgidriver registerbgidriver
#define registerfarbgifont registerbgifont
#define CGA_driver_far CGA_driver
#define EGAVGA_driver_far EGAVGA_driver
#define IBM8514_driver_far IBM8514_driver
#define Herc_driver_far Herc_driver
#define ATT_driver_far ATT_driver
#define PC3270_driver_far PC3270_driver
#define triplex_font_far triplex_font
#define small_font_far small_font
#define sansserif_font_far sansserif_font
#define gothic_font_far gothic_font

/* Pages and refresh. */
TW_API int getactivepage(void);
TW_API int getvisualpage(void);
TW_API void setactivepage(int page);
TW_API void setvisualpage(int page);
TW_API void swapbuffers(void);
TW_API void refreshbgi(int left, int top, int right, int bottom);
TW_API void refreshallbgi(void);
TW_API void setrefreshingbgi(bool value);
TW_API bool getrefreshingbgi(void);

/* Keyboard. */
TW_API int kbhit(void);
TW_API int getch(void);
TW_API void delay(int milliseconds);

/* Mouse: kind is one of WM_MOUSEMOVE .. WM_MOUSEWHEEL. */
TW_API bool ismouseclick(int kind);
TW_API void getmouseclick(int kind, int* x, int* y);
TW_API void clearmouseclick(int kind);
/* (Under the bgi command, a program's own variables mousex and mousey
 * replace these.) */
#ifndef BGI__OWN_mousex
TW_API int mousex(void);
#endif
#ifndef BGI__OWN_mousey
TW_API int mousey(void);
#endif
/* The same, under names no program takes (for the classic layer, whose
 * programs may have those variables). */
TW_API int BGI__PointerX(void);
TW_API int BGI__PointerY(void);
/* The current window's handle (NULL while none is), for the classic
 * GetActiveWindow. */
TW_API HWND BGI__CurrentWindowHandle(void);
TW_API void registermousehandler(int kind, void (*handler)(int x, int y));
TW_API void setmousequeuestatus(int kind, bool queue BGI__DEFAULT(true));

/* Colours. */
TW_API unsigned converttorgb(int color);
TW_API int COLOR(int r, int g, int b);
TW_API void setcolor(int color);
TW_API int getcolor(void);
TW_API void setbkcolor(int color);
TW_API int getbkcolor(void);
TW_API int getmaxcolor(void);

/* Palette: colour numbers 0..15, EGA codes 0..63 (-1 in setallpalette
 * keeps an entry); out-of-range arguments are ignored. */
TW_API void getpalette(struct palettetype* palette);
TW_API struct palettetype* getdefaultpalette(void);
TW_API int getpalettesize(void);
TW_API void setpalette(int colornum, int color);
TW_API void setallpalette(const struct palettetype* palette);
TW_API void setrgbpalette(int colornum, int red, int green, int blue);

/* Line styles, fills. */
TW_API void setlinestyle(int linestyle, unsigned upattern, int thickness);
TW_API void getlinesettings(struct linesettingstype* lineinfo);
TW_API void setwritemode(int mode);
TW_API void setfillstyle(int pattern, int color);
TW_API void setfillpattern(char* upattern, int color);
TW_API void getfillsettings(struct fillsettingstype* fillinfo);
TW_API void getfillpattern(char* pattern);

/* Viewport, position and sizes. */
TW_API void setviewport(int left, int top, int right, int bottom, int clip);
TW_API void getviewsettings(struct viewporttype* viewport);
TW_API void moveto(int x, int y);
TW_API void moverel(int dx, int dy);
TW_API int getx(void);
TW_API int gety(void);
TW_API int getmaxx(void);
TW_API int getmaxy(void);
TW_API int getmaxwidth(void);
TW_API int getmaxheight(void);
TW_API int getwindowwidth(void);
TW_API int getwindowheight(void);
TW_API void getarccoords(struct arccoordstype* arccoords);

/* Clearing, pixels and figures. */
TW_API void cleardevice(void);
TW_API void clearviewport(void);
TW_API void putpixel(int x, int y, int color);
TW_API int getpixel(int x, int y);
TW_API int getdisplaycolor(int color);
TW_API void line(int x1, int y1, int x2, int y2);
TW_API void lineto(int x, int y);
TW_API void linerel(int dx, int dy);
TW_API void rectangle(int left, int top, int right, int bottom);
TW_API void drawpoly(int numpoints, int* polypoints);
TW_API void arc(int x, int y, int stangle, int endangle, int radius);
TW_API void circle(int x, int y, int radius);
TW_API void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
TW_API void bar(int left, int top, int right, int bottom);
TW_API void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
TW_API void fillpoly(int numpoints, int* polypoints);
TW_API void fillellipse(int x, int y, int xradius, int yradius);
TW_API void pieslice(int x, int y, int stangle, int endangle, int radius);
TW_API void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
TW_API void floodfill(int x, int y, int border);

/* Text. */
TW_API void settextstyle(int font, int direction, int charsize);
TW_API void setusercharsize(int multx, int divx, int multy, int divy);
TW_API void settextjustify(int horiz, int vert);
TW_API void gettextsettings(struct textsettingstype* settings);
TW_API void outtext(const char* text);
TW_API void outtextxy(int x, int y, const char* text);
TW_API int textwidth(const char* text);
TW_API int textheight(const char* text);

/* Images, image files and printing. */
TW_API unsigned imagesize(int left, int top, int right, int bottom);
TW_API void getimage(int left, int top, int right, int bottom, void* bitmap);
TW_API void putimage(int left, int top, void* bitmap, int op);
TW_API void readimagefile(const char* filename BGI__DEFAULT(0), int left BGI__DEFAULT(0),
                          int top BGI__DEFAULT(0), int right BGI__DEFAULT(2147483647),
                          int bottom BGI__DEFAULT(2147483647));
TW_API void writeimagefile(const char* filename BGI__DEFAULT(0), int left BGI__DEFAULT(0),
                           int top BGI__DEFAULT(0), int right BGI__DEFAULT(2147483647),
                           int bottom BGI__DEFAULT(2147483647), bool active BGI__DEFAULT(true),
                           HWND hwnd BGI__DEFAULT(0));
TW_API void printimage(const char* title BGI__DEFAULT(0), double width_inches BGI__DEFAULT(7),
                       double border_left_inches BGI__DEFAULT(0.75),
                       double border_top_inches BGI__DEFAULT(0.75), int left BGI__DEFAULT(0),
                       int top BGI__DEFAULT(0), int right BGI__DEFAULT(2147483647),
                       int bottom BGI__DEFAULT(2147483647), bool active BGI__DEFAULT(true),
                       HWND hwnd BGI__DEFAULT(0));

/* The DOS display, for Turbo C programs: defined before this header is
 * included, TARNWICK_DOS_DISPLAY shows the program as a 16-colour VGA screen
 * did, with a live EGA palette (pages hold colour numbers; setbkcolor and the
 * palette calls recolour what is drawn), lines and bars that include their
 * last row and column, and state queries that answer before initgraph. The
 * bgi command defines it for programs it takes for Turbo C ones, and the
 * tarnwick-dos pkg-config module for plain builds. Without it, the program
 * gets the Windows display. */
TW_API void BGI__SelectDosDisplay(void);
TW_API int BGI__DosDisplay(void);
/* The DOS display's text screen, for the console layer: 8 x 16 character
 * cells drawn on the page as the BIOS wrote them in graphics mode (in the
 * attribute's foreground colour on colour 0, or XORed onto the picture when
 * its bit 7 is set). The hook hears the columns and rows of the window's
 * cells after a window opens, 0 and 0 after the last one closes. Drawing
 * puts `count` cells (character then attribute, two bytes each) from
 * `column`, `row` (from 0) along the row on the current window's active
 * page, whatever its viewport; scrolling moves the cells from (left, top) to
 * (right, bottom) (inclusive, from 0) up `lines` rows (down for negative
 * counts), filling the rows that come in with colour 0. Both are false when
 * there is no window. */
typedef void (*BGI__TextScreenHook)(int columns, int rows);
TW_API void BGI__SetTextScreenHook(BGI__TextScreenHook hook);
/* Called before the page is cleared: the console layer draws the output it
 * still holds first, so that text written before a clear goes with it, as
 * DOS wrote each character at once. */
typedef void (*BGI__TextScreenCatchUp)(void);
TW_API void BGI__SetTextScreenCatchUp(BGI__TextScreenCatchUp catch_up);
TW_API int BGI__DrawTextCells(int column, int row, const unsigned char* cells, int count);
TW_API int BGI__ScrollTextCells(int left, int top, int right, int bottom, int lines);
/* The classic layer's file names, when the program has it: a DOS or Windows
 * name ("PICS\\BALL.BMP") as the system's (pics/Ball.bmp) written to `out`
 * when it fits in `size` bytes, and its length. */
TW_API size_t BGI__SystemFileName(const char* name, char* out, size_t size) __attribute__((weak));
#ifdef TARNWICK_DOS_DISPLAY
/* The console layer (tarnwick-classic), when the program has it: the text
 * screen over the graphics screen. */
TW_API void BGI__UseTextScreen(void) __attribute__((weak));
static void __attribute__((constructor, used)) BGI__choose_dos_display(void) {
    BGI__SelectDosDisplay();
    if (BGI__UseTextScreen) BGI__UseTextScreen();
}
#endif

#ifdef __cplusplus
}

/* C++ only: the reference form of getmouseclick and the text streams. */
inline void getmouseclick(int kind, int& x, int& y) {
    getmouseclick(kind, &x, &y);
}

/* A check at compile time, also for programs built as C++98. */
#if __cplusplus >= 201103L
#define BGI__CHECK(cond, text) static_assert(cond, text)
#else
#define BGI__CHECK(cond, text)                                                                     \
    typedef char BGI__check[(cond) ? 1 : -1];                                                      \
    (void)sizeof(BGI__check)
#endif

/* Fill patterns are often kept as unsigned or constant bytes (a template,
 * so that a null pointer still means the char form). */
template <typename Byte> inline void setfillpattern(Byte* upattern, int color) {
    BGI__CHECK(sizeof(Byte) == 1, "a fill pattern is 8 bytes");
    setfillpattern((char*)upattern, color);
}
template <typename Byte> inline void getfillpattern(Byte* pattern) {
    BGI__CHECK(sizeof(Byte) == 1, "a fill pattern is 8 bytes");
    getfillpattern((char*)pattern);
}

/* Point lists and pictures kept as constants (templates, as above). */
template <typename Int> inline void drawpoly(int numpoints, const Int* polypoints) {
    BGI__CHECK(sizeof(Int) == sizeof(int), "a point list holds ints");
    drawpoly(numpoints, (int*)polypoints);
}
template <typename Int> inline void fillpoly(int numpoints, const Int* polypoints) {
    BGI__CHECK(sizeof(Int) == sizeof(int), "a point list holds ints");
    fillpoly(numpoints, (int*)polypoints);
}
template <typename Any> inline void putimage(int left, int top, const Any* bitmap, int op) {
    putimage(left, top, (void*)bitmap, op);
}
#undef BGI__CHECK

/* The library's text stream. It lives until the process ends: a window's
 * close box may end the program from the window's thread while the program
 * is still writing to it. */
TW_API extern std::ostringstream& bgiout;
TW_API void outstream(std::ostringstream& out = bgiout);
TW_API void outstreamxy(int x, int y, std::ostringstream& out = bgiout);
#else

/* C has no default arguments: initwindow takes 2 to 7 arguments and
 * closegraph 0 or 1 (none closes every window). */
#define BGI__NARG(...) BGI__NARG_(__VA_ARGS__, 7, 6, 5, 4, 3, 2, 1, 0)
#define BGI__NARG_(a1, a2, a3, a4, a5, a6, a7, n, ...) n
#define BGI__CAT(a, b) BGI__CAT_(a, b)
#define BGI__CAT_(a, b) a##b
#define BGI__initwindow_2(w, h) (initwindow)(w, h, "Tarnwick", 0, 0, false, true)
#define BGI__initwindow_3(w, h, t) (initwindow)(w, h, t, 0, 0, false, true)
#define BGI__initwindow_4(w, h, t, l) (initwindow)(w, h, t, l, 0, false, true)
#define BGI__initwindow_5(w, h, t, l, p) (initwindow)(w, h, t, l, p, false, true)
#define BGI__initwindow_6(w, h, t, l, p, d) (initwindow)(w, h, t, l, p, d, true)
#define BGI__initwindow_7(w, h, t, l, p, d, c) (initwindow)(w, h, t, l, p, d, c)
#define initwindow(...) BGI__CAT(BGI__initwindow_, BGI__NARG(__VA_ARGS__))(__VA_ARGS__)
/* The last element of {ALL_WINDOWS, args}: the argument, or ALL_WINDOWS. */
#define closegraph(...)                                                                            \
    (closegraph)(((const int[]){                                                                   \
        ALL_WINDOWS,                                                                               \
        __VA_ARGS__})[sizeof((const int[]){ALL_WINDOWS, __VA_ARGS__}) / sizeof(int) - 1])
#endif

#undef BGI__DEFAULT

#endif
