// The per-window record and the process-wide window table shared by every
// module of the library.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "twplatform.h"
#include "graphics.h"
#include "window/locked_queue.h"

// Number of mouse message kinds recorded (WM_MOUSEMOVE .. WM_MOUSEWHEEL).
#define BGI__MOUSE_KINDS 11

typedef void (*BGI__MouseHandler)(int x, int y);

// One per window. Built by initwindow, owned and freed by the window thread
// once its message loop ends. Fields that both the program's thread and the
// window thread touch outside dc_mutex are atomic or a locked queue.
struct WindowData {
    int width = 0;
    int height = 0;
    int init_left = 0;
    int init_top = 0;
    std::string title;
    LockedQueue<char> key_queue;
    arccoordstype arc_info = {0, 0, 0, 0, 0, 0};
    int fill_style = SOLID_FILL;
    int fill_color = WHITE;
    unsigned char fill_pattern[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int line_style = SOLID_LINE;
    uint32_t line_pattern = 0;
    int line_thickness = NORM_WIDTH;
    int text_font = DEFAULT_FONT;
    int text_direction = HORIZ_DIR;
    int text_charsize = 1;
    int text_horiz = LEFT_TEXT;
    int text_vert = TOP_TEXT;
    viewporttype viewport = {0, 0, 0, 0, 0};
    HWND hwnd = NULL;
    HDC page_dc[4] = {NULL, NULL, NULL, NULL};
    HBITMAP page_bitmap[4] = {NULL, NULL, NULL, NULL};
    std::atomic<int> visual_page{0};
    std::atomic<int> active_page{0};
    bool double_buffered = false;
    std::atomic<bool> close_exits{true};
    int draw_color = WHITE;
    int bk_color = BLACK;
    HANDLE key_event = NULL;
    HANDLE ready_event = NULL;
    DWORD thread_id = 0;
    int error_code = grOk;
    int aspect_x = 10000;
    int aspect_y = 10000;
    int user_mult_x = 1;
    int user_div_x = 1;
    int user_mult_y = 1;
    int user_div_y = 1;
    int text_align = 2;
    std::atomic<SHORT> mouse_x{0};
    std::atomic<SHORT> mouse_y{0};
    LockedQueue<POINTS> click_queues[BGI__MOUSE_KINDS];
    std::atomic<bool> click_queue_all[BGI__MOUSE_KINDS] = {};
    std::atomic<BGI__MouseHandler> click_handlers[BGI__MOUSE_KINDS] = {};
    bool refreshing = true;
    HANDLE dc_mutex = NULL;
};

// Entry n is the window of window number n; NULL marks a closed window.
// The table is never destroyed: a window thread may end the program with
// exit() while the program's thread is still looking windows up.
extern std::vector<HWND>& BGI__WindowTable;
extern int BGI__WindowCount;
// Number of the current window, -3 for none.
extern int BGI__CurrentWindow;
extern HINSTANCE BGI__hInstance;
// The 16 BGI colours as platform colours 0x00BBGGRR (set by graphdefaults).
extern COLORREF BGI__Colors[16];

// With a window: the record attached to it (NULL while it is being created).
// Without: the current window's record; with no current window the error box
// is shown and the program ends with status 0.
WindowData* BGI__GetWindowDataPtr(HWND hwnd = NULL);

// Modal "Error" box with `text`, or with the last system error's text when
// `text` is NULL.
extern "C" void showerrorbox(const char* text);

// Takes the window's dc_mutex (at most 5000 ms) and returns its active page's
// drawing context. When the lock cannot be had in time it returns NULL and
// holds nothing: drawing on NULL does nothing and the matching release is a
// no-op, so a timed-out operation simply draws nothing.
HDC BGI__GetTarnwickDC(HWND hwnd = NULL);
void BGI__ReleaseTarnwickDC(HWND hwnd = NULL);
// The same for a record already looked up; NULL (no record) takes nothing.
HDC BGI__LockPages(WindowData* data);
void BGI__UnlockPages(WindowData* data);
// For the holder of `data`'s lock that drew on its active page `dc`: converts
// `rect` (as for RefreshWindow) while the lock is still held, releases it,
// then marks the rectangle exactly as RefreshWindow does.
void BGI__RefreshAndUnlock(WindowData* data, HDC dc, RECT* rect);

// Marks `rect` (page coordinates, right/bottom exclusive; rewritten in window
// coordinates) or, for NULL, the whole current window for repainting.
void RefreshWindow(RECT* rect);
