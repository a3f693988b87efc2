/* The window service: window classes, windows, message queues, painting,
 * menus, message boxes, metrics, cursors. */
#ifndef TW_USER_H
#define TW_USER_H

#include "tw/types.h"
#include "tw/user_codes.h"

#ifdef __cplusplus
namespace tw {
#endif

typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;

/* Classes and windows. */
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* lpwcx);
BOOL WINAPI UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance);
HCURSOR WINAPI LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName);
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
HCURSOR WINAPI SetCursor(HCURSOR hCursor);

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam);
BOOL WINAPI DestroyWindow(HWND hWnd);
BOOL WINAPI IsWindow(HWND hWnd);
BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow);
BOOL WINAPI UpdateWindow(HWND hWnd);
BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString);
BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint);
DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);

int WINAPI GetSystemMetrics(int nIndex);
UINT WINAPI GetDoubleClickTime(void);

/* The slot is pointer-sized: the plain forms take and return LONG_PTR too. */
LONG_PTR WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LONG_PTR WINAPI GetWindowLongA(HWND hWnd, int nIndex);
LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex);

/* Painting. */
HDC WINAPI GetDC(HWND hWnd);
int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
/* This layer's own: a watch on a window's pending update rectangle, for a
 * drawing thread that marks many small rectangles: TwUpdatePending tells
 * without a lock whether marking `rect` (client coordinates) would change
 * nothing, the rectangle lying inside what is to be painted already. While
 * the marks are observed (the test controls' log), nothing is pending, so
 * that every mark is seen. The watch holds its own reference: once the window is
 * gone nothing is pending; TwReleaseUpdateWatch lets it go. NULL for a
 * handle that names no window. */
typedef struct TwUpdateWatch TwUpdateWatch;
TwUpdateWatch* WINAPI TwWatchUpdate(HWND hWnd);
BOOL WINAPI TwUpdatePending(const TwUpdateWatch* watch, const RECT* rect);
void WINAPI TwReleaseUpdateWatch(TwUpdateWatch* watch);

/* Menus. */
HMENU WINAPI GetSystemMenu(HWND hWnd, BOOL bRevert);
BOOL WINAPI AppendMenuA(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCSTR lpNewItem);
int WINAPI GetMenuItemCount(HMENU hMenu);
UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos);
int WINAPI GetMenuStringA(HMENU hMenu, UINT uIDItem, LPSTR lpString, int cchMax, UINT flags);

/* Messages. */
LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostThreadMessageA(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int nExitCode);
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg);
BOOL WINAPI TranslateMessage(const MSG* lpMsg);
LRESULT WINAPI DispatchMessageA(const MSG* lpMsg);
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

/* Key and mouse-button state (VK_...) as input reaches any window, and the
 * last pointer position over one, in screen coordinates. */
SHORT WINAPI GetAsyncKeyState(int vKey);
SHORT WINAPI GetKeyState(int nVirtKey);
BOOL WINAPI GetCursorPos(LPPOINT lpPoint);

/* Message boxes. */
int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);

/* This layer's own: paints are paced by what they cost. After a paint of
 * hwnd the window service leaves it unpainted for `full` times that paint's
 * time before a paint of its whole client area, and `partial` times before
 * any other paint (defaults 1 and 16; 0 paints at once). */
BOOL WINAPI TwSetPaintSpacing(HWND hWnd, int full, int partial);

/* This layer's own: a paint of hwnd from `page` (a context of the client's
 * size) in one call, in place of BeginPaint, a copy and EndPaint. With a
 * `table` of 16 colours the page holds colour numbers and is copied through
 * it. Otherwise the screen shows the page in place when it already does, or
 * from now on when all of the window is to be painted and the program does
 * not draw on the page (TW_PRESENT_DRAWN_ON clear); else it copies it. Then
 * the window's next paints are spaced (TwSetPaintSpacing): for a page
 * drawn on four paint times, up to sixteen as the paint copied up to all of
 * it; sixteen for a part; one otherwise; none after TW_PRESENT_FIRST_FRAME. Returns how the screen shows the page now. */
#define TW_PRESENT_DRAWN_ON 1u
#define TW_PRESENT_FIRST_FRAME 2u
#define TW_PRESENT_COPIED 0     /* from pixels of its own, as before */
#define TW_PRESENT_IN_PLACE 1   /* `page` in place */
#define TW_PRESENT_LEFT_PLACE 2 /* from pixels of its own, no longer a page's */
int WINAPI TwPresentPage(HWND hWnd, HDC page, UINT flags, const COLORREF* table);

/* This layer's own: pages a window shows by itself. `count` (at most 4)
 * contexts of the client's size, in memory of TwCreatePageBitmap; the
 * program draws on them between TwLockPage and TwUnlockPage only, and the
 * window's paints (DefWindowProcA's WM_PAINT) present the shown one as
 * TwPresentPage does, copying only what changed since the screen last
 * took it. Returns the window's set (one per window, kept
 * until the window goes), null on failure; `count` 0 detaches the pages
 * before they are destroyed (the screen keeps a copy of its own). */
typedef struct TwPages TwPages;
TwPages* WINAPI TwAttachPages(HWND hWnd, const HDC* pages, int count);
/* Which page paints show and which one the program draws on; after
 * TW_PAGES_OPENED (the program has its window) the next paint still comes
 * at once, with its first frame, and later ones are spaced. The caller
 * marks the window for repainting as it needs. */
#define TW_PAGES_OPENED 1u
void WINAPI TwShowPage(TwPages* pages, int shown, int drawnOn, UINT flags);
/* Pages of colour numbers: paints show each pixel as the colour of `table`
 * (16 entries) its low four bits choose; NULL shows pixels as they are. A
 * paint after a change paints all of the window. */
void WINAPI TwSetPageColors(TwPages* pages, const COLORREF* table);
/* The program draws on `page`: waits while a paint shows it, and a screen
 * showing it in place takes a copy of its own first. */
BOOL WINAPI TwLockPage(TwPages* pages, int page);
/* Drawing on `page` ends; `changed` (device pixels, right and bottom outside)
 * holds every pixel it changed, NULL: any may have changed. */
void WINAPI TwUnlockPage(TwPages* pages, int page, const RECT* changed);
/* This layer's own: a bitmap of cx x cy for a page of the window, zero-filled,
 * like CreateCompatibleBitmap; where the display can show such a page in
 * place only from memory it shares (an X server), the bitmap lives there. */
HBITMAP WINAPI TwCreatePageBitmap(HWND hWnd, int cx, int cy);

#ifdef __cplusplus
}
#endif

#endif
