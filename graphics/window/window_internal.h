// Functions shared by the window module's own files.
#pragma once

#include "window/window_data.h"

// Makes `window` (an open window, or NO_CURRENT_WINDOW) the current window.
// Program's thread only, like every change of the window table.
void BGI__MakeCurrentWindow(int window);

// Thread routine of a window: creates the window and its pages, signals
// ready_event and runs the message loop; `param` is the WindowData.
DWORD WINAPI BGI__ThreadInitWindow(LPVOID param);

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Keyboard messages (window thread).
void BGI__OnKeyDown(HWND hwnd, WPARAM virtual_key, LPARAM lparam);
void cls_OnChar(HWND hwnd, char character, int repeat);

// Carries out the window's own system-menu commands 1 to 4 (window
// thread); false for any other command.
bool BGI__SystemMenuCommand(HWND hwnd, WPARAM wparam);

// Records a mouse message of `data`'s window (window thread).
void BGI__MouseStep(WindowData* data, UINT message, LPARAM lparam);

// Drawing-area size that initgraph gives a driver and mode; false for an
// invalid driver (the size is then that of CGA).
bool BGI__GraphSize(int driver, int mode, int* width, int* height);
