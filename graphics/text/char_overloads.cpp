// The calls taking text as the Windows library declares them, with char*:
// C++ programs that copy those prototypes declare overloads of their own,
// which link to these.
#include "graphics.h"

int initwindow(int width, int height, char* title, int left, int top, bool dbflag, bool closeflag) {
    return initwindow(width, height, const_cast<const char*>(title), left, top, dbflag, closeflag);
}

void initgraph(int* graphdriver, int* graphmode, char* pathtodriver) {
    initgraph(graphdriver, graphmode, const_cast<const char*>(pathtodriver));
}

void showerrorbox(char* text) {
    showerrorbox(const_cast<const char*>(text));
}

int installuserdriver(char* name, int (*detect)(void)) {
    return installuserdriver(const_cast<const char*>(name), detect);
}

int installuserfont(char* name) {
    return installuserfont(const_cast<const char*>(name));
}

void outtext(char* text) {
    outtext(const_cast<const char*>(text));
}

void outtextxy(int x, int y, char* text) {
    outtextxy(x, y, const_cast<const char*>(text));
}

int textwidth(char* text) {
    return textwidth(const_cast<const char*>(text));
}

int textheight(char* text) {
    return textheight(const_cast<const char*>(text));
}

void readimagefile(char* filename, int left, int top, int right, int bottom) {
    readimagefile(const_cast<const char*>(filename), left, top, right, bottom);
}

void writeimagefile(char* filename, int left, int top, int right, int bottom, bool active,
                    HWND hwnd) {
    writeimagefile(const_cast<const char*>(filename), left, top, right, bottom, active, hwnd);
}

void printimage(char* title, double width_inches, double border_left_inches,
                double border_top_inches, int left, int top, int right, int bottom, bool active,
                HWND hwnd) {
    printimage(const_cast<const char*>(title), width_inches, border_left_inches, border_top_inches,
               left, top, right, bottom, active, hwnd);
}
