// The window service's calls that the classic windows.h declares, as C
// functions for programs. They are weak: a program that has a function of
// its own by one of these names (with graphics.h alone) keeps it, shared or
// static library alike; the library itself calls the platform's own.
// Not on Windows, where these are the system's (the real windows.h), and a
// DLL exporting Sleep or MessageBoxA would stand in for them.
#ifndef _WIN32
#include <cstdio>
#include <string>

#include "text/utf8_text.h"

#include "tw/export.h"
#include "tw/kernel.h"
#include "tw/user.h"

#define TW_CLASSIC_CALL extern "C" TW_API __attribute__((weak))

TW_CLASSIC_CALL SHORT GetAsyncKeyState(int vKey) {
    return tw::GetAsyncKeyState(vKey);
}

TW_CLASSIC_CALL SHORT GetKeyState(int nVirtKey) {
    return tw::GetKeyState(nVirtKey);
}

TW_CLASSIC_CALL BOOL GetCursorPos(LPPOINT lpPoint) {
    return tw::GetCursorPos(lpPoint);
}

TW_CLASSIC_CALL void Sleep(DWORD dwMilliseconds) {
    std::fflush(stdout); // what the program wrote shows while it waits
    tw::Sleep(dwMilliseconds);
}

TW_CLASSIC_CALL DWORD GetTickCount(void) {
    return tw::GetTickCount();
}

TW_CLASSIC_CALL int GetSystemMetrics(int nIndex) {
    return tw::GetSystemMetrics(nIndex);
}

TW_CLASSIC_CALL int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    std::string text, caption; // from sources saved as UTF-8
    return tw::MessageBoxA(hWnd, TextInCodePage(lpText, false, text),
                           TextInCodePage(lpCaption, false, caption), uType);
}

TW_CLASSIC_CALL BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    return tw::ShowWindow(hWnd, nCmdShow);
}

TW_CLASSIC_CALL BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
    return tw::GetWindowRect(hWnd, lpRect);
}

TW_CLASSIC_CALL BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    return tw::GetClientRect(hWnd, lpRect);
}

TW_CLASSIC_CALL BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    return tw::ClientToScreen(hWnd, lpPoint);
}

TW_CLASSIC_CALL BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    POINT origin = {0, 0};
    if (!lpPoint || !tw::ClientToScreen(hWnd, &origin)) return FALSE;
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
    return TRUE;
}

TW_CLASSIC_CALL HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, size_t dwStackSize,
                                    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                                    DWORD dwCreationFlags, LPDWORD lpThreadId) {
    return tw::CreateThread(lpThreadAttributes, dwStackSize, lpStartAddress, lpParameter,
                            dwCreationFlags, lpThreadId);
}

TW_CLASSIC_CALL DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    return tw::WaitForSingleObject(hHandle, dwMilliseconds);
}

TW_CLASSIC_CALL BOOL CloseHandle(HANDLE hObject) {
    return tw::CloseHandle(hObject);
}

TW_CLASSIC_CALL BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString) {
    std::string text;
    return tw::SetWindowTextA(hWnd, TextInCodePage(lpString, false, text));
}

#endif
