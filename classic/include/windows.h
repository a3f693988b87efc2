/* Tarnwick classic: the Windows names that graphics programs of the Windows
 * era use beside graphics.h, served by Tarnwick's own window service.
 *
 * GetAsyncKeyState and GetKeyState report keys and mouse buttons (VK_...)
 * as the program's windows receive them; GetCursorPos is the last pointer
 * position over one of them, in screen coordinates. Beep plays through the
 * desktop's sound server, and is silent without one; the sound calls of
 * mmsystem.h come with this header. */
#ifndef TARNWICK_CLASSIC_WINDOWS_H
#define TARNWICK_CLASSIC_WINDOWS_H

#include <stddef.h>
#include <stdint.h>

#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef int16_t SHORT;
typedef unsigned int UINT;
typedef char CHAR;
typedef const char* LPCSTR;
typedef char* LPSTR;
/* Text is narrow (ANSI) here: TCHAR is char, TEXT and _T leave literals as
 * they are. */
typedef char TCHAR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
#ifndef TEXT
#define TEXT(quote) quote
#endif
#ifndef _T
#define _T(quote) quote
#endif
#ifndef _TEXT
#define _TEXT(quote) quote
#endif
typedef void* LPVOID;
typedef DWORD* LPDWORD;
#ifndef WINAPI
#define WINAPI
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef APIENTRY
#define APIENTRY
#endif
typedef DWORD COLORREF;
typedef void* HANDLE;
#ifndef TW_TYPES_H
struct HWND__;
typedef struct HWND__* HWND;
#endif
typedef void* HMODULE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *LPPOINT;

#ifdef BGI__RGB_MACRO /* graphics.h's, of the same value */
#undef RGB
#undef BGI__RGB_MACRO
#endif
#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))

/* Virtual-key codes (VK_...); letters and digits are their upper-case
 * characters. */
#include "tw/virtual_keys.h"

/* High bit (the result is negative): down now. GetAsyncKeyState's low bit:
 * pressed since the previous call; GetKeyState's: toggled. */
TW_API SHORT GetAsyncKeyState(int vKey);
TW_API SHORT GetKeyState(int nVirtKey);
TW_API BOOL GetCursorPos(LPPOINT lpPoint);

TW_API void Sleep(DWORD dwMilliseconds);
/* Milliseconds since the system started. */
TW_API DWORD GetTickCount(void);

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
TW_API int GetSystemMetrics(int nIndex);

/* A high-resolution clock: ticks since the system started, and ticks a
 * second. */
typedef union _LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    };
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    long long QuadPart;
} LARGE_INTEGER, *PLARGE_INTEGER;
TW_API BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount);
TW_API BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency);

/* Threads, and waiting for one to end. */
#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x0u
#define WAIT_TIMEOUT 0x102u
#define WAIT_FAILED 0xFFFFFFFFu
typedef DWORD (*LPTHREAD_START_ROUTINE)(LPVOID);
#ifndef TW_TYPES_H
typedef struct tagSECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;
#endif
TW_API HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, size_t dwStackSize,
                           LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                           DWORD dwCreationFlags, LPDWORD lpThreadId);
TW_API DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
TW_API BOOL CloseHandle(HANDLE hObject);

/* The date and time, local or universal. */
typedef struct _SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
} SYSTEMTIME, *LPSYSTEMTIME;
TW_API void GetLocalTime(LPSYSTEMTIME lpSystemTime);
TW_API void GetSystemTime(LPSYSTEMTIME lpSystemTime);

#define MAX_PATH 260
#define ZeroMemory(destination, length) ((void)__builtin_memset((destination), 0, (length)))

/* The graphics windows' places on the screen; ShowWindow hides, shows,
 * minimizes or restores one. */
#ifndef TW_TYPES_H
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;
#endif
#include "tw/show_commands.h"
TW_API BOOL ShowWindow(HWND hWnd, int nCmdShow);
/* A graphics window's title. */
TW_API BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString);
#define SetWindowText SetWindowTextA
TW_API BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
TW_API BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
TW_API BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
TW_API BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
/* The console is the program's terminal, which stays: GetConsoleWindow
 * gives NULL (so ShowWindow of it does nothing), FreeConsole and
 * AllocConsole succeed and change nothing. */
TW_API HWND GetConsoleWindow(void);
TW_API BOOL FreeConsole(void);
TW_API BOOL AllocConsole(void);

/* A box no person can answer (the headless screen) gives its default
 * button's id. */
#define MB_OK 0x0
#define MB_OKCANCEL 0x1
#define MB_ABORTRETRYIGNORE 0x2
#define MB_YESNOCANCEL 0x3
#define MB_YESNO 0x4
#define MB_RETRYCANCEL 0x5
#define MB_ICONHAND 0x10
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x20
#define MB_ICONEXCLAMATION 0x30
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x40
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x0
#define MB_DEFBUTTON2 0x100
#define MB_DEFBUTTON3 0x200
#define MB_APPLMODAL 0x0
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_SETFOREGROUND 0x10000
#define MB_TOPMOST 0x40000
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
/* The program's current graphics window; NULL before initwindow. */
TW_API HWND GetActiveWindow(void);
TW_API HWND GetForegroundWindow(void);

TW_API int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);
#define MessageBox MessageBoxA

/* A tone of dwFreq hertz (37..32767) for dwDuration milliseconds; waits
 * until it has played. */
TW_API BOOL Beep(DWORD dwFreq, DWORD dwDuration);
/* A short tone, not waited for. */
TW_API BOOL MessageBeep(UINT uType);

/* The console: the program's terminal, through ANSI sequences (nothing
 * when the output is no terminal). Positions count from 0; attributes are
 * FOREGROUND_... | BACKGROUND_..., and apply to all later output. */
typedef struct _COORD {
    SHORT X;
    SHORT Y;
} COORD, *PCOORD;
typedef struct _CONSOLE_CURSOR_INFO {
    DWORD dwSize;
    BOOL bVisible;
} CONSOLE_CURSOR_INFO, *PCONSOLE_CURSOR_INFO;
#define STD_INPUT_HANDLE ((DWORD)-10)
#define STD_OUTPUT_HANDLE ((DWORD)-11)
#define STD_ERROR_HANDLE ((DWORD)-12)
#define FOREGROUND_BLUE 0x0001
#define FOREGROUND_GREEN 0x0002
#define FOREGROUND_RED 0x0004
#define FOREGROUND_INTENSITY 0x0008
#define BACKGROUND_BLUE 0x0010
#define BACKGROUND_GREEN 0x0020
#define BACKGROUND_RED 0x0040
#define BACKGROUND_INTENSITY 0x0080
TW_API HANDLE GetStdHandle(DWORD nStdHandle);
TW_API BOOL SetConsoleCursorPosition(HANDLE hConsoleOutput, COORD dwCursorPosition);
TW_API BOOL SetConsoleTextAttribute(HANDLE hConsoleOutput, WORD wAttributes);
TW_API BOOL SetConsoleCursorInfo(HANDLE hConsoleOutput,
                                 const CONSOLE_CURSOR_INFO* lpConsoleCursorInfo);
TW_API BOOL SetConsoleTitleA(LPCSTR lpConsoleTitle);
#define SetConsoleTitle SetConsoleTitleA

#ifdef __cplusplus
}
#endif

/* As the Windows toolchains' windows.h: the multimedia calls too. */
#include "mmsystem.h"

#endif
