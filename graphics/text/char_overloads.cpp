// The calls taking text as the Windows library declares them, with char*:
// C++ programs that copy those prototypes declare overloads of their own,
// which link to these (exported, as the interface is).
#include "graphics.h"

// The cast selects the overload taking const char*. Without it the call would match this function
// exactly and recurse without end; the same holds for the functions below. No default arguments
// are given here, so a caller's own prototype has to supply those it wants.
TW_API int initwindow(int width, int height, char* title, int left, int top, bool dbflag,
                      bool closeflag) {
    return initwindow(width, height, const_cast<const char*>(title), left, top, dbflag, closeflag);
}

TW_API void initgraph(int* graphdriver, int* graphmode, char* pathtodriver) {
    initgraph(graphdriver, graphmode, const_cast<const char*>(pathtodriver));
}

TW_API void showerrorbox(char* text) {
    showerrorbox(const_cast<const char*>(text));
}

TW_API int installuserdriver(char* name, int (*detect)(void)) {
    return installuserdriver(const_cast<const char*>(name), detect);
}

TW_API int installuserfont(char* name) {
    return installuserfont(const_cast<const char*>(name));
}

// Where both overloads are declared, a char array or char* argument comes here, since it needs no
// added const, while a string literal goes to the const char* one.
TW_API void outtext(char* text) {
    outtext(const_cast<const char*>(text));
}

TW_API void outtextxy(int x, int y, char* text) {
    outtextxy(x, y, const_cast<const char*>(text));
}

TW_API int textwidth(char* text) {
    return textwidth(const_cast<const char*>(text));
}

TW_API int textheight(char* text) {
    return textheight(const_cast<const char*>(text));
}

TW_API void readimagefile(char* filename, int left, int top, int right, int bottom) {
    readimagefile(const_cast<const char*>(filename), left, top, right, bottom);
}

TW_API void writeimagefile(char* filename, int left, int top, int right, int bottom, bool active,
                           HWND hwnd) {
    writeimagefile(const_cast<const char*>(filename), left, top, right, bottom, active, hwnd);
}

// Only the title changes type; the sizes, the rectangle, the page choice and the window handle
// must be passed on in the order of the const char* overload.
TW_API void printimage(char* title, double width_inches, double border_left_inches,
                       double border_top_inches, int left, int top, int right, int bottom,
                       bool active, HWND hwnd) {
    printimage(const_cast<const char*>(title), width_inches, border_left_inches, border_top_inches,
               left, top, right, bottom, active, hwnd);
}
