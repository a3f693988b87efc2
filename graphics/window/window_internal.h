// Functions shared by the window module's own files.
#pragma once

#include <mutex>

#include "window/window_data.h"

// The lock of the window table, held for every change of it (and of the
// current window) and by lookups that cannot use the calling thread's
// recent windows. Re-entrant: initwindow holds it while it sets up the new
// window, so that no other thread changes the current window meanwhile.
// Never held while waiting for a window thread.
std::unique_lock<std::recursive_mutex> BGI__LockWindowTable();

// With the table locked: enters `data` (whose window exists) as the next
// window number, makes it current and returns its number.
int BGI__AddWindow(WindowData* data);
// With the table locked: the window of number `window` if it is open and no
// other closegraph has claimed it yet, claiming it; otherwise NULL.
HWND BGI__ClaimWindowForClosing(int window);
// Takes a destroyed window out of the table (locks it itself): its entry
// becomes NULL, it stops being current, and the table's and the calling
// thread's references to its record go.
void BGI__RemoveWindow(int window);
// With the table locked: the window of number `window`, NULL for none.
HWND BGI__WindowOfNumber(int window);

// A reference to `data` more, or one less; the last one frees the record,
// releasing what its pages and handles still hold.
void BGI__RetainWindowData(WindowData* data);
void BGI__ReleaseWindowData(WindowData* data);
// Deletes the four pages with what is selected into them (the caller holds
// dc_mutex, or is the last user of the record).
void BGI__ReleasePages(WindowData* data);
// Detaches the record from its window before the window thread lets its
// reference go, so that no lookup by window finds it afterwards.
void BGI__DetachWindowData(HWND hwnd);

// Thread routine of a window: creates the window and its pages, signals
// ready_event and runs the message loop; `param` is the WindowData.
DWORD WINAPI BGI__ThreadInitWindow(LPVOID param);

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Keyboard messages (window thread).
void BGI__OnKeyDown(HWND hwnd, WPARAM virtual_key, LPARAM lparam);
void BGI__OnSysKeyDown(HWND hwnd, WPARAM virtual_key, LPARAM lparam);
void cls_OnChar(HWND hwnd, char character, int repeat);

// Carries out the window's own system-menu commands 1 to 4 (window
// thread); false for any other command.
bool BGI__SystemMenuCommand(HWND hwnd, WPARAM wparam);

// Records a mouse message of `data`'s window (window thread).
void BGI__MouseStep(WindowData* data, UINT message, LPARAM lparam);

// Drawing-area size that initgraph gives a driver and mode; false for an
// invalid driver (the size is then that of CGA).
bool BGI__GraphSize(int driver, int mode, int* width, int* height);
