// The per-window record and the process-wide window table shared by every
// module of the library.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "twplatform.h"
#include "graphics.h"
#include "window/draw_lock.h"
#include "window/locked_queue.h"

// Number of mouse message kinds recorded (WM_MOUSEMOVE .. WM_MOUSEWHEEL).
#define BGI__MOUSE_KINDS 11

typedef void (*BGI__MouseHandler)(int x, int y);

// One per window. Built by initwindow and shared by reference counting: the
// window thread, the table entry and every thread that looked the window up
// lately each hold a reference (window_table.cpp), and the last to let go
// frees the record and closes its handles, so a caller that found a record
// may use it to the end of its call even when the window closes meanwhile.
// Drawing settings are atomic, so threads may set and read them while others
// draw; the page contexts and the structured settings (viewport, arc_info,
// fill_pattern) are guarded by dc_mutex.
struct WindowData {
    int width = 0;
    int height = 0;
    int init_left = 0;
    int init_top = 0;
    std::string title;
    LockedQueue<char> key_queue;
    arccoordstype arc_info = {0, 0, 0, 0, 0, 0};
    std::atomic<int> fill_style{SOLID_FILL};
    std::atomic<int> fill_color{WHITE};
    unsigned char fill_pattern[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::atomic<int> line_style{SOLID_LINE};
    std::atomic<uint32_t> line_pattern{0};
    std::atomic<int> line_thickness{NORM_WIDTH};
    std::atomic<int> text_font{DEFAULT_FONT};
    std::atomic<int> text_direction{HORIZ_DIR};
    std::atomic<int> text_charsize{1};
    std::atomic<int> text_horiz{LEFT_TEXT};
    std::atomic<int> text_vert{TOP_TEXT};
    viewporttype viewport = {0, 0, 0, 0, 0};
    HWND hwnd = NULL;
    HDC page_dc[4] = {NULL, NULL, NULL, NULL};
    HBITMAP page_bitmap[4] = {NULL, NULL, NULL, NULL};
    std::atomic<int> visual_page{0};
    std::atomic<int> active_page{0};
    bool double_buffered = false;
    std::atomic<bool> close_exits{true};
    std::atomic<int> draw_color{WHITE};
    std::atomic<int> bk_color{BLACK};
    HANDLE key_event = NULL;
    HANDLE ready_event = NULL;
    DWORD thread_id = 0;
    std::atomic<int> error_code{grOk};
    int aspect_x = 10000;
    int aspect_y = 10000;
    std::atomic<int> user_mult_x{1};
    std::atomic<int> user_div_x{1};
    std::atomic<int> user_mult_y{1};
    std::atomic<int> user_div_y{1};
    int text_align = 2;
    std::atomic<SHORT> mouse_x{0};
    std::atomic<SHORT> mouse_y{0};
    LockedQueue<POINTS> click_queues[BGI__MOUSE_KINDS];
    std::atomic<bool> click_queue_all[BGI__MOUSE_KINDS] = {};
    std::atomic<BGI__MouseHandler> click_handlers[BGI__MOUSE_KINDS] = {};
    std::atomic<bool> refreshing{true};
    DrawLock dc_mutex;

    // Number in the window table; -1 until the window enters it.
    int number = -1;
    // Set by the first closegraph of the window (under the table lock).
    bool close_claimed = false;
    // Set when the window leaves the table: lookups of the current window no
    // longer find it, whichever thread's current window it was.
    std::atomic<bool> removed{false};
    // Set under dc_mutex when the window is destroyed: the pages are gone,
    // drawing does nothing, a waiting getch returns and queued mouse
    // messages reach no handler.
    std::atomic<bool> closed{false};
    // Held references; starts with the window thread's.
    std::atomic<int> references{1};

    // The pages as the window service shows them (TwAttachPages). Drawing
    // holds dc_mutex and, from its outermost take to its last release, the
    // page it draws on (TwLockPage); a paint holds only the page it shows.
    // So drawing on a hidden page never waits for a paint, and a paint never
    // shows a page while an operation draws on it.
    // NULL before the pages exist and once they are gone.
    std::atomic<TwPages*> pages{NULL};
    int lock_depth = 0;               // the holder's takes (guarded by dc_mutex)
    int locked_page = -1;             // the page it locked (guarded by dc_mutex)
    RECT lock_changed = {0, 0, 0, 0}; // what its takes changed there, in window coordinates
    // The viewport origin setviewport gave the four pages (guarded by
    // dc_mutex): logical to window coordinates for refresh rectangles.
    POINT page_origin = {0, 0};
    // The four pages' pixels as putpixel and getpixel reach them (guarded by
    // dc_mutex), taken again whenever a page's bitmap, clip or origin
    // changes for good (BGI__TakePageViews); empty while there is no page.
    TwPixelView page_view[4] = {};
    // The window's pending update, which marks inside it need not change
    // (TwUpdatePending); NULL without a window.
    TwUpdateWatch* update_watch = NULL;
    // The settings of the pen the pages are to draw with (guarded by
    // dc_mutex), so that a setter asking for the same pen again changes
    // nothing; pens_made is false while the pages are to keep other pens.
    // CreateNewPen only records them, counting the change in pen_wanted, and
    // a page takes the pen when a figure is next drawn on it (page_pen behind
    // pen_wanted, DrawFrame): a program that changes the colour before each
    // figure makes one pen per figure, and setters called again and again
    // make none.
    bool pens_made = false;
    COLORREF pen_color = 0;
    DWORD pen_width = 0;
    uint32_t pen_dashes[17] = {}; // count, then the lengths in use
    unsigned pen_wanted = 0;
    unsigned page_pen[4] = {};
    // Likewise the font the pages share, made by the text settings: face,
    // height, width, escapement and orientation as given to CreateFontA.
    bool font_made = false;
    std::array<int, 5> font_key = {};
    // Likewise the style and colours of setfillstyle's brush, which the pages
    // take as a figure is next drawn on them; brushes_made is false while
    // they are to keep other brushes (setfillpattern's, the stock one).
    bool brushes_made = false;
    int brush_style = 0;
    COLORREF brush_color = 0;
    COLORREF brush_background = 0;
    unsigned brush_wanted = 0;
    unsigned page_brush[4] = {};

    // The DOS display's CGA palette of a four-colour mode (0..3, 4 for the
    // two-colour modes), -1 for the 16 colours; set by initgraph.
    int cga_palette = -1;
};

// Entry n is the window of window number n; NULL marks a closed window.
// The table is never destroyed: a window thread may end the program with
// exit() while the program's thread is still looking windows up.
extern std::vector<HWND>& BGI__WindowTable;
// Written under the table lock (window_internal.h).
extern int BGI__WindowCount;
// Number of the process-wide current window, -3 for none: the current window
// of every thread that has not chosen one of its own (initwindow,
// setcurrentwindow).
extern std::atomic<int> BGI__CurrentWindow;
// The calling thread's current window: its own once it has chosen one, else
// the process-wide one; -3 for none.
int BGI__CurrentWindowNumber();
extern HINSTANCE BGI__hInstance;
// The 16 BGI colours as platform colours 0x00BBGGRR (set by graphdefaults).
extern COLORREF BGI__Colors[16];

// With a window: the record attached to it (NULL while it is being created
// or once its thread has ended). Without: the current window's record; with
// no current window the error box is shown and the program ends with status
// 0. The record stays valid for the calling thread until it has looked up a
// few other windows (at least to the end of the calling operation).
WindowData* BGI__GetWindowDataPtr(HWND hwnd = NULL);
// On the DOS display, queries before initgraph answer from a record of their
// own, on which nothing draws: the current window's record for drawing,
// which shows the error box and ends the program without a window on
// either display.
WindowData* BGI__GetDrawingRecord();
// Whether `data` is the DOS display's record before initgraph.
bool BGI__BeforeInitgraph(const WindowData* data);
// The current window's record, or NULL when there is none (nothing ends).
WindowData* BGI__FindCurrentWindowData();

// Longest wait for a window's dc_mutex, in milliseconds (5000); tests that
// hold the lock on purpose shorten it.
extern std::atomic<DWORD> BGI__LockTimeoutMs;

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
inline HDC BGI__LockPages(WindowData* data);
void BGI__UnlockPages(WindowData* data);
// A release by the holder whose takes changed `changed` (window coordinates)
// of its page, NULL for anything: the window service hears of all the
// changes of the holder's takes at its last release. BGI__UnlockPages
// releases with NULL.
void BGI__UnlockChanged(WindowData* data, const RECT* changed);
// BGI__LockPages answering the number of the active page it locked, -1 when
// it holds nothing.
inline int BGI__LockActivePage(WindowData* data);
inline int BGI__LockForReading(WindowData* data);
inline void BGI__UnlockReading(WindowData* data);
// Makes the wanted pen (pen_color, pen_width, pen_dashes) and selects it
// into `page`, deleting the page's pen, for the holder of dc_mutex.
void BGI__TakeWantedPen(WindowData* data, int page);
// The same for the wanted brush (brush_style, brush_color, brush_background).
void BGI__TakeWantedBrush(WindowData* data, int page);
// For the holder of dc_mutex: `page` takes the wanted pen and brush it does
// not hold yet.
inline void BGI__TakeWantedObjects(WindowData* data, int page) {
    if (data->page_pen[page] != data->pen_wanted) BGI__TakeWantedPen(data, page);
    if (data->page_brush[page] != data->brush_wanted) BGI__TakeWantedBrush(data, page);
}
// Takes the page views again (the caller holds dc_mutex, or makes the pages).
void BGI__TakePageViews(WindowData* data);
// For the holder of `data`'s lock that drew the pixel at window (device)
// coordinates (x, y): releases the lock and marks the pixel as
// BGI__RefreshAndUnlock does, with no platform call when it lies inside
// what is to be painted already.
inline void BGI__MarkPixelAndUnlock(WindowData* data, int x, int y);
// For the holder of `data`'s lock that drew on its active page: converts
// `rect` (as for RefreshWindow) while the lock is still held, releases it,
// then marks the rectangle exactly as RefreshWindow does. `rect` is left
// unconverted when nothing is marked.
void BGI__RefreshAndUnlock(WindowData* data, RECT* rect);
// The same for an operation that marks the whole window (as RefreshWindow
// of NULL does) and changed only `changed` of the page (logical
// coordinates, right and bottom exclusive).
void BGI__RefreshAllAndUnlock(WindowData* data, const RECT& changed);
// Tells the window service which page is visual and which active; `flags`
// as for TwShowPage.
void BGI__ShowPages(WindowData* data, UINT flags = 0);

// Marks `rect` (page coordinates, right/bottom exclusive; rewritten in window
// coordinates) or, for NULL, the whole current window for repainting.
void RefreshWindow(RECT* rect);

#include "window/page_access.h"
