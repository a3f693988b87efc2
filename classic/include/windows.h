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

/* Virtual-key codes; letters and digits are their upper-case characters. */
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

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

#define MB_OK 0x0
#define MB_OKCANCEL 0x1
#define MB_YESNO 0x4
#define MB_ICONERROR 0x10
#define MB_ICONQUESTION 0x20
#define MB_ICONWARNING 0x30
#define MB_ICONINFORMATION 0x40
#define IDOK 1
#define IDCANCEL 2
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
